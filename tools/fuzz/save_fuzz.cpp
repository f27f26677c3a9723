// Feeds the save reader random damage of a real save, and stops at the first crash, hang or oversized
// allocation:  save-fuzz [MUTATIONS] [SEED] [SAVE]
// The save damaged is one the game writes, or the given file (one that the platform's serializer wrote, say).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <random>
#include <sstream>
#include <string>

#include "save/format/player_data_deserializer.h"
#include "save/korvo_binary_formatter.h"
#include "support/late_game_profile.h"
#include "support/property_list_archive.h"

namespace {

// No single allocation may come near what a phone can spare for a save.
constexpr std::size_t LargestAllocation = 64u << 20;
// Measured by wall clock after a read has returned, for each mutation of the save and of the
// archive; the reads of a cut save are not timed.
constexpr double LongestRead = 0.5;  // seconds

// Backs both replaced forms of operator new below. An oversized request aborts instead of
// throwing, because a catch of std::bad_alloc in the reader could otherwise hide it. The message
// goes through fprintf, not a C++ string, so reporting does not call operator new again.
void* Allocate(std::size_t size) {
    if (size > LargestAllocation) {
        std::fprintf(stderr, "allocation of %zu bytes\n", size);
        std::abort();
    }
    // malloc(0) may return null, which operator new must not do, so an empty request asks for one
    // byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// Values that often sit on an edge: lengths, counts and record types.
constexpr uint8_t EdgeBytes[] = {0x00, 0x01, 0x02, 0x7f, 0x80, 0xff, 0xfe, 9, 11, 12, 13, 14, 15, 16, 17, 21};

// Makes one to six edits, each on the result of the one before. The generator comes in by
// reference and moves on with every call, so a given mutation depends on the seed and on all the
// mutations made before it.
std::string Mutate(const std::string& original, std::mt19937_64& random) {
    std::string data = original;
    int edits = 1 + static_cast<int>(random() % 6);
    // An erase can leave nothing, and the modulo by data.size() below would then divide by zero,
    // so emptiness is tested before each edit.
    for (int e = 0; e < edits && !data.empty(); ++e) {
        std::size_t at = random() % data.size();
        switch (random() % 7) {
            case 0: data[at] = static_cast<char>(random()); break;
            // Flips a single bit: 0x0b with bit 2 flipped becomes 0x0f.
            case 1: data[at] = static_cast<char>(data[at] ^ (1 << (random() % 8))); break;
            case 2: data[at] = static_cast<char>(EdgeBytes[random() % sizeof EdgeBytes]); break;
            case 3: data.erase(at, 1 + random() % 16); break;
            case 4: data.insert(at, 1 + random() % 4, static_cast<char>(EdgeBytes[random() % sizeof EdgeBytes])); break;
            case 5: {
                // A piece of the stream copied elsewhere: records out of place.
                std::size_t from = random() % data.size();
                // Limited to what follows `from`: with 100 bytes and `from` at 90, at most 10 are
                // copied.
                std::size_t length = std::min<std::size_t>(1 + random() % 64, data.size() - from);
                data.insert(at, data.substr(from, length));
                break;
            }
            default: {
                // A 32-bit number (a length, count or id) set to an edge value.
                if (at + 4 > data.size()) break;
                static constexpr uint32_t edges[] = {0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 0x10000, 255};
                uint32_t value = edges[random() % std::size(edges)];
                // Written low byte first, so 0x10000 becomes 00 00 01 00. The position is random
                // and need not be the start of a real number.
                for (int i = 0; i < 4; ++i) data[at + i] = static_cast<char>(value >> (8 * i));
            }
        }
    }
    return data;
}

}  // namespace

// Replacing the global operators puts the size limit on the standard containers inside the readers
// too, with no change to the readers.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Memory from Allocate comes from malloc, so every form of delete has to be replaced as well and
// hand it to free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
// The compiler may pick the sized forms by itself; free needs no size, so it is ignored.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

// Returns 1 when a check fails and 2 when the given file can't be read.
int main(int argc, char** argv) {
    // Text that is no number gives 0, and then only the cuts of the save are read.
    long mutations = argc > 1 ? std::atol(argv[1]) : 100000;
    uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::mt19937_64 random(seed);
    std::string save = kelto::KorvoBinaryFormatter::Serialize(kelto::testing::LateGameProfile());
    if (argc > 3) {
        std::ifstream file(argv[3], std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        save = bytes.str();
        if (!file || save.empty()) {
            std::fprintf(stderr, "cannot read %s\n", argv[3]);
            return 2;
        }
    }
    kelto::KorvoBinaryFormatter formatter;
    long profiles = 0, cut = 0;
    double slowest = 0;
    // Runs up to and including the full length, hence the size() + 1 cuts in the summary. Only a
    // shorter prefix is required to give no profile.
    for (std::size_t length = 0; length <= save.size(); ++length) {
        auto read = formatter.Deserialize({reinterpret_cast<const uint8_t*>(save.data()), length});
        if (read.value && length < save.size()) {
            std::fprintf(stderr, "a save cut at %zu bytes read as a whole profile\n", length);
            return 1;
        }
    }
    for (long i = 0; i < mutations; ++i) {
        std::string input = Mutate(save, random);
        auto start = std::chrono::steady_clock::now();
        auto read = formatter.Deserialize({reinterpret_cast<const uint8_t*>(input.data()), input.size()});
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        if (seconds > LongestRead) {
            std::fprintf(stderr, "mutation %ld took %.3f s\n", i, seconds);
            return 1;
        }
        // Exactly one of the two must be present: the test is true both when neither is there and
        // when a profile comes with an error.
        if (read.value.has_value() == !read.error.empty()) {
            std::fprintf(stderr, "mutation %ld gave neither a profile nor an error\n", i);
            return 1;
        }
        profiles += read.value.has_value();
        cut += read.collectionsCut;
    }
    // Errors can be counted as mutations minus profiles because the check above allows no other
    // outcome.
    std::printf(
        "%zu cuts and %ld mutations read: %ld profiles (%ld with cut collections), %ld errors; slowest %.2f ms\n",
        save.size() + 1, mutations, profiles, cut, mutations - profiles, slowest * 1000);

    // The older profile's importer, on damage of an archive.
    std::string archive = kelto::testing::OldProfileArchive();
    // The counts and the slowest time start afresh for the importer, but the generator carries on
    // from the first loop, so the archive's damage also depends on how many mutations ran there.
    long imported = 0, failed = 0;
    slowest = 0;
    for (long i = 0; i < mutations; ++i) {
        // The first passes read plain prefixes, from the empty one up: an archive of 5,000 bytes
        // is cut at 0 to 4,999 before random damage starts. With fewer mutations than bytes, only
        // cuts are read.
        std::string input = i < static_cast<long>(archive.size()) ? archive.substr(0, i) : Mutate(archive, random);
        auto start = std::chrono::steady_clock::now();
        auto result = kelto::PlayerDataDeserializer().DeserializeBytes(
            {reinterpret_cast<const uint8_t*>(input.data()), input.size()});
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        if (seconds > LongestRead) {
            std::fprintf(stderr, "archive mutation %ld took %.3f s\n", i, seconds);
            return 1;
        }
        imported += result.profile.has_value();
        failed += !result.error.empty();
    }
    std::printf("%ld damaged archives imported: %ld profiles, %ld failed imports; slowest %.2f ms\n", mutations,
                imported, failed, slowest * 1000);
    return 0;
}
