#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Types a text into the text element on its object, a character at a time; the characters not yet written are
/// laid out already, fully transparent, so the text does not move as it grows.
class Writer : public Component {
public:
    static void Describe(Type<Writer>& type);

    /// Shows its object if hidden, stops a write that runs, and starts this one.
    void WriteText(std::string textToWrite, std::function<void()> onCompleteCallback = nullptr);
    /// Shows the whole text at once; `IsWriting` stays as it was and the callback is not called.
    void SkipWriting();
    bool IsWriting() const { return _isWriting; }
    void SetIsWriting(bool writing) { _isWriting = writing; }

private:
    Routine Write(std::function<void()> onComplete);
    void Show(const std::string& text);

    std::string _textToWrite;
    float _timeToWait = 0.1f;  // game seconds a character
    RoutineHandle _writeRoutine;
    bool _isWriting = false;
};

}  // namespace kelto
