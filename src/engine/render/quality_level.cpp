/*
 * Keeps one level for the whole program; steps go through Set, whose clamp holds the range.
 */
#include "engine/render/quality_level.h"

#include <algorithm>

namespace kelto {

int QualityLevel::_level = QualityLevel::Highest;

int QualityLevel::Current() {
    return _level;
}

void QualityLevel::Increase() {
    Set(_level + 1);
}

void QualityLevel::Decrease() {
    Set(_level - 1);
}

void QualityLevel::Set(int level) {
    _level = std::clamp(level, 0, Highest);
}

}  // namespace kelto
