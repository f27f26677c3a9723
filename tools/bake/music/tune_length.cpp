/*
 * Works out how long one pass of an ABC tune lasts from its text alone, as bars times seconds per
 * bar. MeasureTune walks the lines once, keeps the metre, unit and tempo, and gathers the first
 * voice's music with look-alikes of bar lines taken out. CountBars then reads that music as one
 * string, so a bar or a repeat may span lines. Metre and tempo are both put in whole notes, which
 * lets one division give the bar's length.
 */
#include "tune_length.h"

#include <optional>
#include <regex>
#include <sstream>

#include "../bake_error.h"

namespace kelto::bake {
namespace {

struct Fraction {
    int over = 1;
    int under = 4;
    double Value() const { return static_cast<double>(over) / under; }
};

// The whole text must be a fraction, and a zero denominator gives nothing. ReadMetre turns nothing
// into an error, while for L: it means the default unit.
std::optional<Fraction> ReadFraction(const std::string& text) {
    static const std::regex fraction(R"(\s*(\d+)\s*/\s*(\d+)\s*)");
    std::smatch match;
    if (!std::regex_match(text, match, fraction) || std::stoi(match[2].str()) == 0) return std::nullopt;
    return Fraction{std::stoi(match[1].str()), std::stoi(match[2].str())};
}

Fraction ReadMetre(const std::string& text, const std::filesystem::path& source) {
    const std::string trimmed = std::regex_replace(text, std::regex(R"(^\s+|\s+$)"), "");
    if (trimmed == "C") return {4, 4};
    if (trimmed == "C|") return {2, 2};
    if (auto metre = ReadFraction(trimmed)) return *metre;
    throw BakeError(source, "has the metre M:" + text + ", which is not like M:4/4");
}

// Q:1/4=120 counts quarter notes; a bare Q:120 counts the unit note length.
double BeatsPerMinuteOfWholeNotes(const std::string& text, Fraction unit, const std::filesystem::path& source) {
    // Searched for rather than matched whole, so a tempo name may stand beside the beat.
    static const std::regex beat(R"((?:^|\s)(\d+)\s*/\s*(\d+)\s*=\s*(\d+(?:\.\d+)?))");
    static const std::regex bare(R"(^\s*(\d+(?:\.\d+)?)\s*$)");
    std::smatch match;
    if (std::regex_search(text, match, beat)) {
        // Q:1/4=120 gives 120 * 1 / 4 = 30 whole notes a minute; a bare Q:120 with L:1/8 gives 15.
        return std::stod(match[3].str()) * std::stod(match[1].str()) / std::stod(match[2].str());
    }
    if (std::regex_match(text, match, bare)) return std::stod(match[1].str()) * unit.Value();
    throw BakeError(source, "has the tempo Q:" + text + ", which is not like Q:1/4=120");
}

// Removes what may hold a '|' or ':' that is not a bar line: chord symbols, annotations, decorations, inline fields.
std::string MusicOnly(const std::string& line) {
    static const std::regex notMusic(R"("[^"]*"|![^!]*!|\[[A-Za-z]:[^\]]*\])");
    return std::regex_replace(line.substr(0, line.find('%')), notMusic, " ");
}

// Counts the bars of one voice's lines, playing each repeat a second time.
int CountBars(const std::string& music, const std::filesystem::path& source) {
    int bars = 0;
    int sinceRepeat = 0;  // bars since the start of the tune or the last |:
    bool inBar = false;   // notes seen since the last bar line
    for (std::size_t i = 0; i < music.size(); ++i) {
        const char c = music[i];
        if (c != '|' && c != ':' && c != '[' && c != ']') {
            if (!std::isspace(static_cast<unsigned char>(c))) inBar = true;
            continue;
        }
        // One bar line is a run of | : [ ] (|, ||, |], [|, |:, :|, ::).
        std::size_t end = i;
        while (end < music.size() && std::string_view("|:[]").find(music[end]) != std::string_view::npos) ++end;
        const std::string barLine = music.substr(i, end - i);
        // Only the opening character is passed over here, so the notes inside a chord are still
        // read one by one.
        if (barLine.find('|') == std::string::npos && barLine != "::") {
            inBar = true;  // a chord [CEG] or a lone colon
            continue;
        }
        if (end < music.size() && std::isdigit(static_cast<unsigned char>(music[end]))) {
            throw BakeError(source, "has first and second endings; write the bars out so the loop length is plain");
        }
        // A bar counts only if something stood in it, so a line ending in | followed by one
        // starting with |: adds no empty bar.
        if (inBar) {
            ++bars;
            ++sinceRepeat;
        }
        inBar = false;
        // Closing a repeat adds its bars once more: in "|: A | B :|" two bars are counted, then
        // two added, making 4. The reset keeps a later repeat from playing them again.
        if (barLine.front() == ':') {
            bars += sinceRepeat;
            sinceRepeat = 0;
        }
        if (barLine.back() == ':') sinceRepeat = 0;
        i = end - 1;
    }
    // The last bar may end with the text instead of a bar line.
    if (inBar) ++bars;
    return bars;
}

}  // namespace

TuneLength MeasureTune(const std::string& abc, const std::filesystem::path& source) {
    std::optional<Fraction> metre;
    std::optional<Fraction> unit;
    std::optional<std::string> tempo;
    std::optional<std::string> firstVoice;
    std::optional<std::string> voice;
    bool inBody = false;
    std::string music;

    std::istringstream lines(abc);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '%') continue;
        const bool field = line.size() >= 2 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':';
        if (field) {
            const char key = line[0];
            const std::string value = line.substr(2);
            if (inBody && (key == 'M' || key == 'Q')) {
                throw BakeError(source, "changes its M: or Q: inside the tune, so its loop length is unclear");
            }
            if (key == 'M') metre = ReadMetre(value, source);
            if (key == 'L') unit = ReadFraction(value);
            // Kept as text because a bare tempo needs the unit, and L: may come after Q:.
            if (key == 'Q') tempo = value;
            if (key == 'K') inBody = true;
            if (key == 'V') {
                std::istringstream words(value);
                std::string name;
                words >> name;
                voice = name;
                if (!firstVoice) firstVoice = name;
            }
            continue;
        }
        // Without any V: field both names are empty and so equal, and all the body's music counts.
        if (inBody && voice == firstVoice) music += MusicOnly(line) + "\n";
    }

    // Settled before the unit, whose default depends on it: 2/4 gives 1/16, while 6/8, exactly
    // 0.75, gives 1/8.
    if (!metre) metre = Fraction{4, 4};
    // ABC's default unit is an eighth, or a sixteenth for metres below 3/4.
    if (!unit) unit = metre->Value() < 0.75 ? Fraction{1, 16} : Fraction{1, 8};
    if (!tempo) throw BakeError(source, "needs a tempo (Q:1/4=120) for its loop length");

    TuneLength length;
    length.bars = CountBars(music, source);
    // For 4/4 at Q:1/4=120 this is 1 / 30 * 60 = 2 seconds a bar.
    length.barSeconds = metre->Value() / BeatsPerMinuteOfWholeNotes(*tempo, *unit, source) * 60;
    if (length.bars == 0) throw BakeError(source, "has no bars");
    return length;
}

}  // namespace kelto::bake
