#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

/// A label that shows a debug value after its own text: the match length override (0) or the challenges' computer
/// strength (1).
class VariableToText : public Component {
public:
    static void Describe(Type<VariableToText>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    int id = 0;
    int oml = -5;  // the value shown last
    std::string text;
};

}  // namespace kelto
