#pragma once

// What the machine and the document tell or ask the player in a message box. The desktop program
// shows the boxes, the tests script the answers, and a machine without a window answers nothing.

#include <string_view>

namespace quintor {

enum class MessageIcon { kNone, kStop, kExclamation, kInformation, kQuestion };

// A message box with an OK button: told, nothing asked.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void Message(std::string_view text, std::string_view title, MessageIcon icon) = 0;
};

class MessagePrompter : public MessageSink {
  public:
    // A question with Yes and No, the question icon and No as the default; true for Yes.
    virtual bool AskYesNo(std::string_view text, std::string_view title) = 0;
};

}  // namespace quintor
