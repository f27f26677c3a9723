/*
 * Spreads the making of glyphs over frames. Enabling subscribes to the language change, which
 * rebuilds the waiting list from the fixed texts and the translated keys; OnFrame then works
 * through that list from its end until the frame's budget is spent. Disabling only ends the
 * subscription.
 */
#include "core/localization/glyphs_ahead.h"

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(GlyphsAhead);

void GlyphsAhead::Describe(Type<GlyphsAhead>& type) {
    type.Field("keys", &GlyphsAhead::keys, Optional, CheckKeys)
        .Field("texts", &GlyphsAhead::texts, Optional)
        .Field("glyphsPerFrame", &GlyphsAhead::glyphsPerFrame, Optional);
}

void GlyphsAhead::CheckKeys(GlyphsAhead& ahead, const ContentNode& node, ReadContext&) {
    for (const std::string& key : ahead.keys)
        if (!LocalizationManager::IsEnglishKey(key)) node.Fail(fmt::format("there is no text '{}'", key));
}

void GlyphsAhead::OnEnable() {
    // Taken off first, so that enabling twice does not leave two handlers.
    LocalizationManager::LanguageChanged.Remove(*this);
    Ref<GlyphsAhead> self(this);
    LocalizationManager::LanguageChanged.Add(*this, [self] {
        if (!self) return;
        const LocalizationManager* manager = LocalizationManager::Instance();
        if (!manager) return;
        // Assigned, not appended, so what was left of the previous language is dropped.
        self->_waiting = self->texts;
        for (const std::string& key : self->keys) self->_waiting.push_back(manager->GetString(key));
    });
}

void GlyphsAhead::OnDisable() {
    LocalizationManager::LanguageChanged.Remove(*this);
}

void GlyphsAhead::OnFrame() {
    const LocalizationManager* manager = LocalizationManager::Instance();
    if (_waiting.empty() || !manager) return;
    const FontFace face = manager->GetCurrentFontFamily();
    int left = glyphsPerFrame;
    while (left > 0 && !_waiting.empty()) {
        // With 3 left and a text that lacks 1 glyph, made is 1, the text is popped and the other 2
        // go to the next. If made equals left, the text stays and is asked again next frame.
        const int made = Text::MakeGlyphsAhead(_waiting.back(), face, left);
        // Fewer than asked: that text has all its glyphs.
        if (made < left) _waiting.pop_back();
        left -= made;
    }
}

}  // namespace kelto
