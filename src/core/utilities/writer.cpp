/*
 * Types a text by showing it whole at each step and moving the point where a transparent colour
 * tag begins. `WriteText` stores the text and starts the `Write` routine, which reads the stored
 * text again after each wait.
 */
#include "core/utilities/writer.h"

#include "core/localization/localized_label.h"
#include "engine/ui/text_target.h"
#include "engine/base/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(Writer);

void Writer::Describe(Type<Writer>& type) {
    type.Field("timeToWait", &Writer::_timeToWait);
}

void Writer::Show(const std::string& text) {
    if (TextTarget* target = FindTextTarget(Owner()))
        target->SetText(text);
    else
        Log::Fault(Owner().Path() + " has a writer but no text");
}

void Writer::WriteText(std::string textToWrite, std::function<void()> onCompleteCallback) {
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    // Stopped before the text changes, since the old routine's cut points belong to the old text.
    _writeRoutine.Stop();
    _textToWrite = std::move(textToWrite);
    _writeRoutine = Start(Write(std::move(onCompleteCallback)));
}

void Writer::SkipWriting() {
    _writeRoutine.Stop();
    Show(_textToWrite);
}

Routine Writer::Write(std::function<void()> onComplete) {
    _isWriting = true;
    // Whole characters, not bytes, so that a letter of two bytes never shows half.
    std::vector<size_t> ends;
    // Collects the offset behind each character: a byte of the form 10xxxxxx continues one, so
    // "né", three bytes long, gives 1 and 3. An empty text gives none, and the callback then runs
    // without a wait.
    for (size_t at = 1; at <= _textToWrite.size(); ++at)
        if (at == _textToWrite.size() || (static_cast<unsigned char>(_textToWrite[at]) & 0xC0) != 0x80)
            ends.push_back(at);
    for (size_t end : ends) {
        Show(_textToWrite.substr(0, end) + "<color=#ffffff00>" + _textToWrite.substr(end) + "</color>");
        co_await Seconds(_timeToWait);
    }
    // Cleared before the callback, which therefore already finds `IsWriting` false.
    _isWriting = false;
    if (onComplete) onComplete();
}

}  // namespace kelto
