/*
 * Holds the current queue as a plain pointer, null until set, without owning it.
 */
#include "core/game/dialog_queue.h"

namespace kelto {

namespace {
DialogQueue* current = nullptr;
}

DialogQueue* DialogQueue::Current() {
    return current;
}

void DialogQueue::SetCurrent(DialogQueue* queue) {
    current = queue;
}

}  // namespace kelto
