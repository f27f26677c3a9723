#pragma once
#include <filesystem>
#include <string>

namespace kelto::bake {

/// How long one pass of an ABC tune lasts, from its bars, metre (M:) and tempo (Q:).
struct TuneLength {
    int bars = 0;  // of the first voice, repeats played out
    double barSeconds = 0;
    double Seconds() const { return bars * barSeconds; }
};

/// Reads the length of the first tune in the text. The loop must be whole bars, so the tune starts on a full bar;
/// first and second endings, or a metre or tempo that changes inside the tune, are errors against `source`.
TuneLength MeasureTune(const std::string& abc, const std::filesystem::path& source);

}  // namespace kelto::bake
