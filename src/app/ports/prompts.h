#pragma once
#include <string>

namespace celdana {

// Message-box answers, with the platform's values.
enum class Answer { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// Buttons and icon of a message box, with the platform's flag values.
namespace box {
constexpr unsigned Ok = 0x00;
constexpr unsigned OkCancel = 0x01;
constexpr unsigned YesNoCancel = 0x03;
constexpr unsigned YesNo = 0x04;
constexpr unsigned IconStop = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconWarning = 0x30;
constexpr unsigned IconInformation = 0x40;
constexpr unsigned DefaultButton2 = 0x100;
// The boxes the program shows, by what they are for.
constexpr unsigned Information = Ok | IconInformation;
constexpr unsigned Warning = Ok | IconWarning;
constexpr unsigned Error = Ok | IconStop;
// Questions, with the information icon as every box of the program.
constexpr unsigned Question = YesNo | IconInformation;
constexpr unsigned QuestionOrCancel = YesNoCancel | IconInformation;
}  // namespace box

// The system sounds the program beeps with, by the box type they belong to.
namespace beep {
constexpr unsigned Information = 0x40;  // type 64
constexpr unsigned Notice = 0x42;       // type 66: the help shown or left
}  // namespace beep

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // The standard error report: a stop box with the application's title.
    virtual void ShowError(const std::string& message) = 0;
    virtual void Beep(unsigned type) = 0;
};

}  // namespace celdana
