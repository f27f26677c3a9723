#pragma once

namespace kelto::ObjectExtensions {

/// A copy of a value.
template <class T>
T Copy(const T& value) {
    return value;
}

}  // namespace kelto::ObjectExtensions
