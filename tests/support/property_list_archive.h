#pragma once
// Binary property lists laid out by hand, for the tests of the older profile's importer and its fuzz driver.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace kelto::testing {

// Lays out a binary property list from the format's rules: objects, offset table, trailer.
class Plist {
public:
    int Str(const std::string& text) {
        std::string o(1, static_cast<char>(0x50 | std::min<int>(text.size(), 15)));
        if (text.size() >= 15) o += std::string{'\x10', static_cast<char>(text.size())};
        return Add(o + text);
    }
    int Int(int64_t value) {
        std::string o = "\x13";
        for (int i = 7; i >= 0; --i) o += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
        return Add(o);
    }
    int Real(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        std::string o = "\x23";
        for (int i = 7; i >= 0; --i) o += static_cast<char>(bits >> (8 * i));
        return Add(o);
    }
    int Uid(int number) { return Add(std::string{'\x80', static_cast<char>(number)}); }
    int Array(std::vector<int> items) { return Add(Container(0xa0, items)); }
    int Dict(std::vector<std::pair<int, int>> entries) {
        std::vector<int> refs;
        for (auto& e : entries) refs.push_back(e.first);
        for (auto& e : entries) refs.push_back(e.second);
        std::string o = Container(0xd0, refs);
        return Add(o);
    }
    // Replaces an object, so that containers can be made before what they hold.
    void Set(int index, int from) { _objects[index] = _objects[from]; }
    int Placeholder() { return Add("\x00"); }
    std::string Bytes(int root) const {
        std::string out = "bplist00";
        std::vector<std::size_t> offsets;
        for (const auto& object : _objects) {
            offsets.push_back(out.size());
            out += object;
        }
        std::size_t table = out.size();
        for (std::size_t offset : offsets) out += {static_cast<char>(offset >> 8), static_cast<char>(offset)};
        std::string trailer(32, '\0');
        trailer[6] = 2;  // offset size
        trailer[7] = 1;  // reference size
        auto put = [&](int at, uint32_t value) {
            for (int i = 0; i < 4; ++i) trailer[at + i] = static_cast<char>(value >> (8 * (3 - i)));
        };
        put(12, static_cast<uint32_t>(_objects.size()));
        put(20, static_cast<uint32_t>(root));
        put(28, static_cast<uint32_t>(table));
        return out + trailer;
    }

private:
    static std::string Container(int marker, const std::vector<int>& refs) {
        std::size_t count = marker == 0xd0 ? refs.size() / 2 : refs.size();
        std::string o(1, static_cast<char>(marker | std::min<std::size_t>(count, 15)));
        if (count >= 15) o += std::string{'\x10', static_cast<char>(count)};
        for (int ref : refs) o += static_cast<char>(ref);
        return o;
    }
    int Add(std::string object) {
        _objects.push_back(std::move(object));
        return static_cast<int>(_objects.size()) - 1;
    }
    std::vector<std::string> _objects;
};

// A keyed archive: "$objects" holds every archived object, "$top" names the root, here a dictionary whose
// "pd" is a list holding the profile. `fields` adds (name, archived object number) pairs to the profile.
struct Archive {
    Plist plist;
    std::vector<int> objects;  // plist objects that make up "$objects", by archived number
    std::vector<int> uid;      // a UID object for each archived number

    int Archived(int plistObject) {
        objects.push_back(plistObject);
        uid.push_back(plist.Uid(static_cast<int>(objects.size()) - 1));
        return static_cast<int>(objects.size()) - 1;
    }
    int ClassNamed(const std::string& name) {
        return Archived(plist.Dict({{plist.Str("$classname"), plist.Str(name)}}));
    }
    int Object(const std::string& className, std::vector<std::pair<std::string, int>> fields) {
        std::vector<std::pair<int, int>> entries{{plist.Str("$class"), uid[ClassNamed(className)]}};
        for (auto& [name, value] : fields) entries.emplace_back(plist.Str(name), value);
        return Archived(plist.Dict(entries));
    }
    int Collection(const std::string& className, std::vector<int> items, std::vector<int> keys = {}) {
        std::vector<int> itemUids, keyUids;
        for (int i : items) itemUids.push_back(uid[i]);
        for (int k : keys) keyUids.push_back(uid[k]);
        std::vector<std::pair<std::string, int>> fields{{"NS.objects", plist.Array(itemUids)}};
        if (!keys.empty()) fields.emplace_back("NS.keys", plist.Array(keyUids));
        return Object(className, fields);
    }
    std::string Bytes(int profile, const char* key = "pd") {
        int list = Collection("NSArray", {profile});
        int rootKey = Archived(plist.Str(key));
        int root = Collection("NSDictionary", {list}, {rootKey});
        std::vector<int> refs(objects.begin(), objects.end());
        int top = plist.Dict({{plist.Str("$objects"), plist.Array(refs)},
                              {plist.Str("$top"), plist.Dict({{plist.Str("root"), uid[root]}})}});
        return plist.Bytes(top);
    }
};

/// A keyed archive of an older profile with numbers, sets, a dictionary, a list, a string and a nested record.
std::string OldProfileArchive();

}  // namespace kelto::testing
