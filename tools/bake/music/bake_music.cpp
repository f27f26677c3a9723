// A tune is ABC notation with %%MIDI program and drum lines. abc2midi makes it MIDI, FluidSynth plays that through
// the General MIDI soundfont, and sox makes the loop: the render is cut to exactly the length its bars and tempo
// give, and what rings on past that cut (reverb, released notes) is laid over the start, as it would sound when the
// tune comes round again. So the last sample runs into the first without a seam.
#include <cmath>
#include <fstream>
#include <sstream>

#include "../bake_commands.h"
#include "../bake_error.h"
#include "../run_command.h"
#include "tune_length.h"

namespace kelto::bake {
namespace {

constexpr int sampleRate = 44100;
constexpr double peakDecibels = -3;  // the game mixes music under its effects; headroom keeps the codec from clipping
constexpr const char* vorbisQuality = "5";

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// soxi may warn about FluidSynth's float WAV header on the same stream, so the count is the line of digits.
long SampleCount(const std::filesystem::path& wav, const std::filesystem::path& tune) {
    std::istringstream lines(RunCommand({"soxi", "-s", wav.string()}, tune));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return std::stol(line);
    }
    throw BakeError(tune, "was rendered to a file that soxi cannot read");
}

// abc2midi reports mistakes in the notation but still exits with 0.
void MakeMidi(const std::filesystem::path& tune, const std::filesystem::path& midi) {
    const std::string said = RunCommand({"abc2midi", tune.string(), "-o", midi.string()}, tune);
    std::istringstream lines(said);
    std::string problems;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Error") != std::string::npos || line.find("Warning") != std::string::npos)
            problems += line + "\n";
    }
    if (!problems.empty()) throw BakeError(tune, "has mistakes:\n" + problems);
    if (!std::filesystem::exists(midi)) throw BakeError(tune, "made no music:\n" + said);
}

}  // namespace

void BakeMusic(const std::filesystem::path& tune, const std::filesystem::path& ogg,
               const std::filesystem::path& soundfont) {
    const TuneLength length = MeasureTune(ReadWhole(tune), tune);
    if (!std::filesystem::exists(soundfont)) throw BakeError(soundfont, "is missing: the soundfont plays every tune");

    TempFolder scratch;
    const auto midi = scratch.Path() / "tune.mid";
    const auto render = scratch.Path() / "render.wav";
    const auto loop = scratch.Path() / "loop.wav";
    const auto tail = scratch.Path() / "tail.wav";
    const auto made = scratch.Path() / "tune.ogg";

    MakeMidi(tune, midi);
    RunCommand({"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(sampleRate), "-O", "float", "-T", "wav", "-F",
                render.string(), soundfont.string(), midi.string()},
               tune);

    const long loopSamples = std::lround(length.Seconds() * sampleRate);
    const long rendered = SampleCount(render, tune);
    if (rendered < loopSamples) {
        throw BakeError(tune, "plays " + std::to_string(rendered / double(sampleRate)) + " s, less than its " +
                                  std::to_string(length.bars) + " bars should last (" +
                                  std::to_string(length.Seconds()) + " s)");
    }
    const std::string cut = std::to_string(loopSamples) + "s";
    RunCommand({"sox", render.string(), loop.string(), "trim", "0", cut}, tune);

    // The ringing tail fades out over its second half, so that a note which had not died away does not click off.
    const long tailSamples = std::min(rendered - loopSamples, loopSamples);
    std::vector<std::string> mix{"sox"};
    if (tailSamples > 0) {
        const std::string tailLength = std::to_string(tailSamples) + "s";
        RunCommand({"sox", render.string(), tail.string(), "trim", cut, tailLength, "fade", "t", "0", tailLength,
                    std::to_string(tailSamples / 2) + "s"},
                   tune);
        mix.insert(mix.end(), {"-m", "-v", "1", loop.string(), "-v", "1", tail.string()});
    } else {
        mix.push_back(loop.string());
    }
    mix.insert(mix.end(), {"-r", std::to_string(sampleRate), "-c", "2", "-t", "ogg", "-C", vorbisQuality, made.string(),
                           "gain", "-n", std::to_string(peakDecibels)});
    RunCommand(mix, tune);
    MoveIntoPlace(made, ogg);
}

}  // namespace kelto::bake
