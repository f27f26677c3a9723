#pragma once
#include <string>
#include <vector>

namespace kelto {

class Fonts;

/// The rules every language file of `contentFolder`/text keeps, as errors naming the file and line: each language
/// has a file; it holds every English key and no other; each text has the placeholders of its English text; each
/// character can be drawn in the faces that language is drawn with; and no text holds a "/" or an "=", which the
/// file format would cut it at.
std::vector<std::string> CheckLanguageFiles(const std::string& contentFolder, Fonts& fonts);

/// Makes the content check keep the language rules, with the fonts the game draws with.
void AddLanguageRulesToContentCheck();

}  // namespace kelto
