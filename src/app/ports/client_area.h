#pragma once

namespace celdana {

// The client area of a form and whether it may take the keyboard focus: not
// while one of its modal dialogs or message boxes is open over it.
class ClientArea {
public:
    virtual ~ClientArea() = default;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual bool MayTakeFocus() const = 0;
    // Pixels per inch of the monitor the form is on (96 at 100 % scaling).
    virtual int Dpi() const = 0;
    // Places a control of the form, in client pixels.
    virtual void PlaceBrailleLine(int left, int top, int width, int height) = 0;
};

}  // namespace celdana
