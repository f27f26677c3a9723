// A sound effect is a sox recipe: the arguments that follow the output file of
//     sox -n -r 44100 -c 1 -b 16 OUT.wav ARGUMENTS
// for example `synth 0.15 sine 880:440 fade 0 0.15 0.05 gain -6`. Lines starting with # are comments, and the lines
// of one recipe join into one command. A line starting with `+` starts another layer, made the same way; the layers
// are mixed at full volume (a kick is a low sine sweep plus a short click of noise). Sox's clipping warning fails the
// bake, since nothing the game plays may clip.
#include <fstream>
#include <sstream>

#include "../bake_commands.h"
#include "../bake_error.h"
#include "../run_command.h"

namespace kelto::bake {
namespace {

constexpr const char* sampleRate = "44100";

using Layer = std::vector<std::string>;

std::vector<Layer> ReadRecipe(const std::filesystem::path& recipe) {
    std::ifstream in(recipe);
    if (!in) throw BakeError(recipe, "cannot be read");
    std::vector<Layer> layers;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word.front() == '#') continue;
        if (word.front() == '+' || layers.empty()) layers.emplace_back();
        if (word.front() == '+') word.erase(0, 1);
        do {
            if (!word.empty()) layers.back().push_back(word);
        } while (words >> word);
    }
    for (const auto& layer : layers) {
        if (layer.empty()) throw BakeError(recipe, "has an empty layer");
    }
    if (layers.empty()) throw BakeError(recipe, "is empty: write the sox arguments that make the sound");
    return layers;
}

void Sox(std::vector<std::string> arguments, const std::filesystem::path& recipe) {
    // Repeatable: noise is seeded the same every time, so a recipe bakes to the same sound, and one that does not
    // clip today cannot clip on the next machine.
    arguments.insert(arguments.begin(), {"sox", "-R"});
    const std::string said = RunCommand(arguments, recipe);
    if (said.find("clipped") != std::string::npos) throw BakeError(recipe, "clips; lower its gain:\n" + said);
}

void MakeLayer(const Layer& layer, const std::filesystem::path& wav, const std::filesystem::path& recipe) {
    std::vector<std::string> arguments{"-n", "-r", sampleRate, "-c", "1", "-b", "16", wav.string()};
    arguments.insert(arguments.end(), layer.begin(), layer.end());
    Sox(arguments, recipe);
}

}  // namespace

void BakeSound(const std::filesystem::path& recipe, const std::filesystem::path& wav) {
    const auto layers = ReadRecipe(recipe);
    TempFolder scratch;
    const auto made = scratch.Path() / "sound.wav";
    if (layers.size() == 1) {
        MakeLayer(layers.front(), made, recipe);
    } else {
        std::vector<std::string> mix{"-m"};
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const auto layerWav = scratch.Path() / ("layer" + std::to_string(i) + ".wav");
            MakeLayer(layers[i], layerWav, recipe);
            mix.insert(mix.end(), {"-v", "1", layerWav.string()});
        }
        mix.insert(mix.end(), {"-r", sampleRate, "-c", "1", "-b", "16", made.string()});
        Sox(mix, recipe);
    }
    MoveIntoPlace(made, wav);
}

}  // namespace kelto::bake
