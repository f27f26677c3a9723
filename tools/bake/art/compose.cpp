/*
 * Builds new SVG texts by stacking existing ones, following the recipes of a compose.yaml. Each
 * layer's text is read from a file or composed recursively from a named picture, optionally
 * recoloured, then cut down to what lies inside its root and wrapped in a group that moves, scales
 * or mirrors it. The result is again a full SVG with a view box and pivot, which is why a composed
 * picture can serve as a layer of another. Named recipes must all be registered before the first
 * one is composed.
 */
#include "compose.h"

#include <yaml-cpp/yaml.h>

#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "../bake_error.h"
#include "palettes.h"

namespace kelto::bake {
namespace {

using Values = std::map<std::string, std::string>;

// Replaces each {key} by its value and leaves unknown placeholders as they are. The search resumes
// behind the inserted value, so a value that holds its own placeholder does not loop. Keys go in
// sorted order, so with a = "{b}" and b = "x" the text "{a}" ends as "x".
std::string Fill(std::string text, const Values& values) {
    for (const auto& [key, value] : values) {
        const std::string placeholder = "{" + key + "}";
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string ReadFile(const std::filesystem::path& file, const std::filesystem::path& composeFile) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(composeFile, "names " + file.string() + ", which cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// An SVG's view box, its pivot point in its own coordinates, and what lies inside its root.
struct Drawing {
    std::array<double, 4> viewBox{};
    std::array<double, 2> pivotPoint{};
    std::string inner;
};

// Works on the text with regular expressions rather than an XML parser. `what` only names the
// layer in errors. Without a data-pivot the centre is the pivot.
Drawing Parse(const std::string& svg, const std::string& what, const std::filesystem::path& composeFile) {
    const std::smatch none;
    std::smatch root;
    if (!std::regex_search(svg, root, std::regex(R"(<svg\b[^>]*>)")))
        throw BakeError(composeFile, what + " has no svg root");
    const std::string tag = root.str();
    std::smatch found;
    Drawing drawing;
    if (!std::regex_search(tag, found, std::regex(R"re(viewBox="([^"]*)")re")))
        throw BakeError(composeFile, what + " has no viewBox");
    std::istringstream box(found[1].str());
    for (double& v : drawing.viewBox) box >> v;
    std::array<double, 2> pivot{0.5, 0.5};
    if (std::regex_search(tag, found, std::regex(R"re(data-pivot="([^"]*)")re"))) {
        std::istringstream fractions(found[1].str());
        fractions >> pivot[0] >> pivot[1];
    }
    const auto& vb = drawing.viewBox;
    // The pivot is a fraction measured up from the bottom, while SVG's y runs down, hence the 1 -
    // pivot. A viewBox of "0 0 16 8" with pivot "0.5 0.25" gives the point (8, 6).
    drawing.pivotPoint = {vb[0] + pivot[0] * vb[2], vb[1] + (1 - pivot[1]) * vb[3]};
    const size_t start = static_cast<size_t>(root.position(0) + root.length(0));
    // The last closing tag is the root's, so svg elements nested inside stay part of the inner
    // text. A self-closed root has no such tag and is refused below.
    const size_t end = svg.rfind("</svg>");
    if (end == std::string::npos || end < start) throw BakeError(composeFile, what + " has no end of its root");
    // Only the content is kept. Attributes on the root tag itself, such as a fill, do not travel
    // with the layer.
    drawing.inner = svg.substr(start, end - start);
    return drawing;
}

// Holds the named recipes and turns a recipe into SVG text. Compose calls itself for `picture`
// layers, looking them up with Find.
class Composer {
public:
    Composer(const std::filesystem::path& composeFile, const std::filesystem::path& artFolder)
        : _file(composeFile), _art(artFolder) {}

    std::string Compose(const YAML::Node& recipe, const Values& values, int depth) {
        // The outermost picture has depth 0, so five levels are allowed. This also ends a picture
        // that contains itself, directly or through others, with an error instead of endless
        // recursion.
        if (depth > 4) throw BakeError(_file, "nests its pictures too deep");
        const auto viewBox = recipe["viewBox"].as<std::vector<double>>();
        if (viewBox.size() != 4) throw BakeError(_file, "needs four numbers in each viewBox");
        std::ostringstream svg;
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << viewBox[0] << ' ' << viewBox[1] << ' '
            << viewBox[2] << ' ' << viewBox[3] << '"';
        // Written in the same attribute that drawn files use, so that both Parse and DrawSvg find
        // the pivot of a composed picture.
        if (recipe["pivot"]) {
            const auto pivot = recipe["pivot"].as<std::vector<double>>();
            svg << " data-pivot=\"" << pivot.at(0) << ' ' << pivot.at(1) << '"';
        }
        svg << ">\n";
        // Later layers are written later and so paint over earlier ones.
        for (const auto& layer : recipe["layers"]) {
            std::string text, what;
            if (layer["svg"]) {
                what = Fill(layer["svg"].as<std::string>(), values);
                text = ReadFile(_art / what, _file);
            } else if (layer["picture"]) {
                what = Fill(layer["picture"].as<std::string>(), values);
                const YAML::Node* other = Find(what);
                if (!other) throw BakeError(_file, "has no picture " + what);
                // The nested picture gets the caller's values, so one named recipe with
                // placeholders can serve every row of a set.
                text = Compose(*other, values, depth + 1);
            } else {
                throw BakeError(_file, "has a layer with neither svg nor picture");
            }
            // `recolour` swaps colours of the layer, "#rrggbb" to "#rrggbb": the red side of a blue car.
            if (layer["recolour"]) {
                Recolouring colours;
                for (const auto& pair : layer["recolour"])
                    colours[pair.first.as<std::string>()] = pair.second.as<std::string>();
                text = Recolour(text, colours);
            }
            const Drawing drawing = Parse(text, what, _file);
            const auto at = layer["at"] ? layer["at"].as<std::vector<double>>() : std::vector<double>{0, 0};
            const double scale = layer["scale"] ? layer["scale"].as<double>() : 1.0;
            // `mirror` turns the layer about its pivot to face the other way: a car that faces -x.
            const double across = layer["mirror"] && layer["mirror"].as<bool>() ? -scale : scale;
            // The layer's pivot lands on `at`.
            svg << "<g transform=\"translate(" << at.at(0) - across * drawing.pivotPoint[0] << ' '
                << at.at(1) - scale * drawing.pivotPoint[1] << ") scale(" << across << ' ' << scale << ")\">"
                << drawing.inner << "</g>\n";
        }
        svg << "</svg>\n";
        return svg.str();
    }

    void AddNamed(const std::string& name, const YAML::Node& recipe) { _named.emplace(name, recipe); }
    // Returns null for an unknown name. The pointer leads into the map, whose elements stay in
    // place when others are added.
    const YAML::Node* Find(const std::string& name) const {
        auto found = _named.find(name);
        return found == _named.end() ? nullptr : &found->second;
    }

private:
    std::filesystem::path _file, _art;
    std::map<std::string, YAML::Node> _named;
};

/// Every combination of the maps of `each`; within one map the lists go together.
std::vector<Values> Combinations(const YAML::Node& each, const std::filesystem::path& composeFile) {
    // Starts from one empty row, so that the first map has something to merge with and an empty
    // `each` still gives one picture. Two colours paired with two sizes in one map, and three
    // numbers in a second, give 2 * 3 = 6 rows, the first map varying slowest.
    std::vector<Values> all{{}};
    for (const auto& group : each) {
        std::vector<Values> rows;
        size_t length = 0;
        for (const auto& list : group) {
            const size_t size = list.second.size();
            if (length != 0 && size != length) throw BakeError(composeFile, "has lists of different lengths together");
            length = size;
        }
        for (size_t i = 0; i < length; ++i) {
            Values row;
            for (const auto& list : group) row[list.first.as<std::string>()] = list.second[i].as<std::string>();
            rows.push_back(row);
        }
        std::vector<Values> next;
        for (const auto& before : all)
            for (const auto& row : rows) {
                Values merged = before;
                // insert does not overwrite, so a placeholder named in two maps keeps the value
                // from the earlier one.
                merged.insert(row.begin(), row.end());
                next.push_back(merged);
            }
        all = std::move(next);
    }
    return all;
}

}  // namespace

std::vector<ComposedPicture> ComposePictures(const std::filesystem::path& composeFile,
                                             const std::filesystem::path& artFolder) {
    std::vector<ComposedPicture> pictures;
    try {
        const YAML::Node root = YAML::LoadFile(composeFile.string());
        Composer composer(composeFile, artFolder);
        // A separate pass before composing, so that a layer may name a picture that stands further
        // down in the file.
        for (const auto& entry : root["pictures"]) composer.AddNamed(entry.first.as<std::string>(), entry.second);
        for (const auto& entry : root["pictures"])
            pictures.push_back({entry.first.as<std::string>(), composer.Compose(entry.second, {}, 0)});
        for (const auto& set : root["sets"]) {
            const std::string name = set["name"].as<std::string>();
            // Pictures made by sets are not registered, so a `picture` layer can only name entries
            // of `pictures`.
            for (const Values& values : Combinations(set["each"], composeFile))
                pictures.push_back({Fill(name, values), composer.Compose(set, values, 0)});
        }
    } catch (const YAML::Exception& error) {
        throw BakeError(composeFile, error.what());
    }
    return pictures;
}

}  // namespace kelto::bake
