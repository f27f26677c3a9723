/*
 * Follows references through a saved object graph within fixed limits. Enter marks an object as
 * open, counts its depth and charges its size; Leave must follow for the same node once its
 * members are bound. A broken limit throws Damage and ends the read, while Skip and Cut report the
 * problem and return so that it goes on.
 */
#include "save/format/binder.h"

#include <cstdio>

#include "engine/base/log.h"
#include "save/format/type_registry.h"

namespace kelto::savefile {

const Node* Binder::Enter(const Value& value, bool& fits) {
    fits = true;
    if (value.kind == Value::Kind::Null) return nullptr;
    if (value.kind != Value::Kind::Reference) {
        fits = false;
        return nullptr;
    }
    const Node* node = _graph.Find(value.reference);
    if (!node)
        throw Damage(
            fmt::format("There are some fixups that refer to objects that have not been registered "
                        "(object {})",
                        value.reference));
    uint32_t index = _graph.IndexOf(*node);
    // Leave clears the mark, so two members may share one object; only a reference back to an
    // object still open is refused.
    if (_active[index]) throw Damage(fmt::format("Object {} contains itself", node->id));
    if (++_depth > MaxDepth)
        throw Damage(fmt::format("Records nest deeper than the {} levels a profile may have", MaxDepth));
    _active[index] = true;
    // An object with 3 values charges 4 cells on each visit, so sharing cannot hide how much is
    // built.
    Charge(1 + node->values.size());
    return node;
}

void Binder::Leave(const Node& node) {
    _active[_graph.IndexOf(node)] = false;
    --_depth;
}

const TypeEntry* Binder::EntryOf(const Node& node) const {
    if (node.kind != Node::Kind::Class || !node.shape) return nullptr;
    return node.shape->entry;
}

void Binder::Charge(std::size_t cells) {
    _cells += cells;
    if (_cells > MaxCells)
        throw Damage(fmt::format("The stream refers to its objects more than the {} times a save may", MaxCells));
}

void Binder::ChargeText(std::size_t bytes) {
    _textBytes += bytes;
    if (_textBytes > MaxTextBytes)
        throw Damage(fmt::format("The stream refers to more than the {} bytes of text a save may", MaxTextBytes));
}

void Binder::Skip(const std::string& member, const char* why) {
    if (_trace) std::printf("ArgumentException in SetObjectValue: %s: %s\n", member.c_str(), why);
}

void Binder::Cut(const std::string& message) {
    _cut = true;
    if (_trace) std::printf("Exception: %s\n", message.c_str());
    Log::Warning(fmt::format("Save file: {}", message));
}

}  // namespace kelto::savefile
