#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
struct ContentNode;
class ReadContext;

/// Makes the glyphs of some texts, in the language just loaded and the font it reads in, a few a frame, so that
/// the screen that shows them first finds them made: the boot scene names the hub's first texts.
class GlyphsAhead : public Component {
public:
    static void Describe(Type<GlyphsAhead>& type);

    std::vector<std::string> keys;   // texts of the language
    std::vector<std::string> texts;  // shown as they are, such as the counters' digits
    int glyphsPerFrame = 3;          // each takes some 2 ms

private:
    static void CheckKeys(GlyphsAhead& ahead, const ContentNode& node, ReadContext& context);
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::vector<std::string> _waiting;  // what is left to make, once a language is loaded
};

}  // namespace kelto
