#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/internal/gl.h"

namespace kelto {
namespace {

// Pages decoded at once while a frame reads them.
constexpr size_t DecodingWorkers = 2;
// Rows of a page read and sent to the card at a time: some 400 KiB of the widest page.
constexpr int BandRows = 64;

// Every texture made from a file, for giving back the pixels of those not drawn. Drawing is on one thread.
std::vector<Texture*>& FileTextures() {
    static std::vector<Texture*> textures;
    return textures;
}

}  // namespace

Texture::Texture(Key) {}

std::shared_ptr<Texture> Texture::Create(const Image& image, TextureOptions options) {
    auto texture = std::make_shared<Texture>(Key{});
    texture->_options = options;
    texture->Setup(options);
    texture->Update(image);
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, TextureOptions options) {
    int width = 0, height = 0;
    if (!Image::ReadSize(path, width, height)) return nullptr;
    auto texture = std::make_shared<Texture>(Key{});
    texture->_width = width;
    texture->_height = height;
    texture->_options = options;
    texture->_file = std::make_unique<std::string>(path);
    texture->_source = std::make_shared<const std::string>(path);
    FileTextures().push_back(texture.get());
    return texture;
}

// Pixels read from a file, premultiplied, or why they could not be.
struct Texture::Reading {
    std::future<std::pair<Image, std::string>> result;
};

template <typename Keep>
std::size_t Texture::ReleaseFiles(Keep keep) {
    std::size_t bytes = 0;
    for (Texture* texture : FileTextures()) {
        if (!texture->_source || texture->_drawn == _frame || keep(texture)) continue;
        const std::size_t size = static_cast<std::size_t>(texture->_width) * texture->_height * 4;
        if (texture->_reading) {
            // Read ahead for a screen that did not draw it: once read, its pixels go, and it is read again when
            // drawn. One still being read is left to finish.
            if (texture->_reading->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
            texture->_reading.reset();
            bytes += size;
            continue;
        }
        if (texture->_file) continue;
        glDeleteTextures(1, &texture->_id);
        texture->_id = 0;
        texture->_file = std::make_unique<std::string>(*texture->_source);
        bytes += size;
    }
    return bytes;
}

std::size_t Texture::ReleaseUndrawnFiles() {
    return ReleaseFiles([](const Texture*) { return false; });
}

std::size_t Texture::ReleaseFilesExcept(std::span<const Texture* const> kept) {
    const std::unordered_set<const Texture*> keep(kept.begin(), kept.end());
    return ReleaseFiles([&](const Texture* texture) { return keep.contains(texture); });
}

namespace {

std::pair<Image, std::string> ReadPicture(const std::string& path) {
    std::string error;
    Image image = Image::Read(path, error);
    image.Premultiply();
    return {std::move(image), std::move(error)};
}

}  // namespace

void Texture::ReadAhead(std::span<const Texture* const> textures) {
    for (const Texture* texture : textures) {
        if (!texture || !texture->_file || texture->_reading) continue;
        auto reading = std::make_shared<Reading>();
        reading->result = std::async(std::launch::async, ReadPicture, *texture->_file);
        texture->_reading = std::move(reading);
        texture->_drawn = _frame;  // asked for in this frame: not given back at its end
    }
}

void Texture::LoadFiles(std::span<const Texture* const> textures) {
    std::vector<const Texture*> pending;
    for (const Texture* texture : textures) {
        if (!texture || !texture->_file) continue;
        // One read ahead only needs its pixels sent.
        if (texture->_reading) {
            texture->Upload();
            continue;
        }
        if (std::find(pending.begin(), pending.end(), texture) == pending.end()) pending.push_back(texture);
    }
    if (pending.size() < 2) {
        for (const Texture* texture : pending) texture->Upload();
        return;
    }
    // Decoding is the slow part and needs no drawing context; sending to the card stays on this thread. Two workers
    // read a page each, a band of rows at a time, and hand each band over as it is read: this thread sends it while
    // the worker reads the next. No page is held whole beside the card's copy of it; a picture
    // that cannot be read in bands is read whole, as before. The threads end within this call.
    struct Handed {
        enum Kind { Nothing, Start, Rows, Whole, Fault, Resized, Done } kind = Nothing;
        size_t page = 0;
        int row = 0;
        Image pixels;
        std::string error;
    };
    std::vector<std::string> paths;
    for (const Texture* texture : pending) paths.push_back(*texture->_file);
    const size_t workers =
        std::min({pending.size(), DecodingWorkers, std::max<size_t>(1, std::thread::hardware_concurrency())});
    std::vector<Handed> slots(workers);
    std::mutex lock;
    std::condition_variable posted, taken;
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            Handed mine;
            const auto hand = [&](Handed::Kind kind, size_t page) {
                mine.kind = kind;
                mine.page = page;
                std::unique_lock guard(lock);
                taken.wait(guard, [&] { return slots[w].kind == Handed::Nothing; });
                std::swap(slots[w], mine);
                posted.notify_one();
            };
            for (size_t i = next++; i < pending.size(); i = next++) {
                ImageRows rows;
                if (!rows.Open(paths[i], mine.error)) {
                    mine.pixels = Image::Read(paths[i], mine.error);
                    mine.pixels.Premultiply();
                    hand(Handed::Whole, i);
                    continue;
                }
                if (rows.Width() != pending[i]->_width || rows.Height() != pending[i]->_height) {
                    hand(Handed::Resized, i);
                    continue;
                }
                hand(Handed::Start, i);
                bool read = true;
                while (read && rows.Row() < rows.Height()) {
                    mine.row = rows.Row();
                    read = rows.Next(BandRows, mine.pixels, mine.error);
                    hand(read ? Handed::Rows : Handed::Fault, i);
                }
                if (read) hand(Handed::Done, i);
            }
        });
    for (size_t left = pending.size(); left > 0;) {
        Handed handed;
        {
            std::unique_lock guard(lock);
            size_t w = 0;
            posted.wait(guard, [&] {
                for (w = 0; w < slots.size(); ++w)
                    if (slots[w].kind != Handed::Nothing) return true;
                return false;
            });
            std::swap(handed, slots[w]);  // the slot is empty again: its worker may hand over its next band
            taken.notify_all();
        }
        const Texture& texture = *pending[handed.page];
        switch (handed.kind) {
            case Handed::Start: texture.StartRows(); break;
            case Handed::Rows: texture.SendRows(handed.pixels, handed.row); break;
            case Handed::Whole:
                texture.Upload(handed.pixels, handed.error);
                --left;
                break;
            case Handed::Fault:
                Log::Error(fmt::format("Cannot read the picture {}: {}", paths[handed.page], handed.error));
                texture.Clear();
                --left;
                break;
            case Handed::Resized:
                Log::Error(fmt::format("The picture {} changed its size while the game ran", paths[handed.page]));
                texture.StartRows();
                texture.Clear();
                --left;
                break;
            case Handed::Done: --left; break;
            case Handed::Nothing: break;
        }
    }
    for (std::thread& thread : threads) thread.join();
}

void Texture::Upload() const {
    if (!_reading) {
        ImageRows rows;
        std::string error;
        if (rows.Open(*_file, error)) return UploadRows(rows);
    }
    auto [image, error] = _reading ? _reading->result.get() : ReadPicture(*_file);
    _reading.reset();
    Upload(image, error);
}

void Texture::UploadRows(ImageRows& rows) const {
    const std::string path = StartRows();
    if (rows.Width() != _width || rows.Height() != _height) {
        Log::Error(fmt::format("The picture {} changed its size while the game ran", path));
        return Clear();
    }
    Image band;
    std::string error;
    while (rows.Row() < rows.Height()) {
        const int row = rows.Row();
        if (!rows.Next(BandRows, band, error)) {
            Log::Error(fmt::format("Cannot read the picture {}: {}", path, error));
            return Clear();
        }
        SendRows(band, row);
    }
}

std::string Texture::StartRows() const {
    std::string path = *std::exchange(_file, nullptr);
    Setup(_options);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return path;
}

void Texture::SendRows(const Image& band, int row) const {
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.pixels.data());
}

// A page that went bad on the way draws as clear pixels of its size.
void Texture::Clear() const {
    const Image blank = Image::Blank(_width, _height);
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
}

void Texture::Upload(Image& image, const std::string& error) const {
    const std::string path = *std::exchange(_file, nullptr);
    // A file that went bad after its header was read draws as clear pixels of its size, after the error.
    if (image.Empty()) Log::Error(fmt::format("Cannot read the picture {}: {}", path, error));
    else if (image.width != _width || image.height != _height)
        Log::Error(fmt::format("The picture {} changed its size while the game ran", path));
    if (image.width != _width || image.height != _height) image = Image::Blank(_width, _height);
    Setup(_options);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

std::shared_ptr<Texture> Texture::CreateBlank(int width, int height, TextureOptions options) {
    // The card makes the pixels itself: no picture of zeros is made here to be copied over.
    Image size;
    size.width = width;
    size.height = height;
    return Create(size, options);
}

Texture::~Texture() {
    if (_id) glDeleteTextures(1, &_id);
    if (_source) std::erase(FileTextures(), this);
}

void Texture::Setup(TextureOptions options) const {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Update(const Image& image) {
    if (_file) {
        _file.reset();
        Setup(_options);
    }
    // Its pixels are no longer the file's, and stay.
    if (_source) {
        _source.reset();
        std::erase(FileTextures(), this);
    }
    _width = image.width;
    _height = image.height;
    _singleChannel = image.channels == 1;
    _white = image.channels == 4 && _width == 1 && _height == 1 && image.pixels.size() == 4 &&
             std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint8_t value) { return value == 255; });
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (_options.opaque16 && image.pixels.empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, _width, _height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, nullptr);
        return;
    }
    GLenum format = _singleChannel ? GL_RED : GL_RGBA;
    GLint internal = _singleChannel ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, _width, _height, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
}

}  // namespace kelto
