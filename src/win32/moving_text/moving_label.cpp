/*
 * Draws one line of text that can be far wider than the screen. The child window stays as wide as
 * its parent, and moving the text only changes left_ and repaints. MakeFont caches a width for
 * each byte value, and Paint adds these up to find the visible characters, starting from the
 * anchor left by the previous paint. The anchor depends on both text and font, so changing either
 * resets it.
 */
#include "win32/moving_text/moving_label.h"

#include <algorithm>

#include "win32/check.h"
#include "win32/documents/encoding.h"
#include "win32/dpi.h"

namespace celdana::win32 {

HFONT CreatePointFont(const std::string& face, int points, int dpi) {
    LOGFONTW lf{};
    // A negative height asks for the character height without internal leading: 10 points at 96
    // pixels per inch gives -13.
    lf.lfHeight = -MulDiv(points, dpi, 72);
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = CLEARTYPE_QUALITY;
    // Longer names are cut to leave room for the final zero, which the cleared structure already
    // holds.
    const std::wstring wide = ToWide(face).substr(0, LF_FACESIZE - 1);
    wcsncpy(lf.lfFaceName, wide.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
}

MovingLabel::MovingLabel(HWND parent, HINSTANCE instance) : parent_(parent) {
    RegisterWindowClass(instance, nullptr, nullptr);
    CreateHandle(L"", WS_CHILD | WS_VISIBLE, RECT{}, parent, instance, "CreateWindowExW label");
    // Needs the window made above, because it measures on that window's device context.
    MakeFont();
}

MovingLabel::~MovingLabel() {
    if (hwnd_) DestroyWindow(hwnd_);
    if (font_) DeleteObject(font_);
}

LRESULT MovingLabel::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_PAINT: return OnPaint();
        case WM_ERASEBKGND: return 1;  // the paint covers everything
        default: return Default(msg, wp, lp);
    }
}

LRESULT MovingLabel::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    Paint(dc);
    EndPaint(hwnd_, &ps);
    return 0;
}

void MovingLabel::MakeFont() {
    HFONT font = CreatePointFont(fontName_, fontSize_, DpiOf(parent_));
    if (!font) return;  // keep the font we have
    if (font_) DeleteObject(font_);
    font_ = font;
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, font_);
    // Widths are taken one byte at a time, so Paint can step through text_ by index without
    // converting the whole line.
    for (int c = 0; c < 256; ++c) {
        const std::wstring wide = ToWide(std::string(1, static_cast<char>(c)));
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        widths_[static_cast<std::size_t>(c)] = size.cx;
    }
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    textHeight_ = tm.tmHeight;
    // The font is deselected so that a later MakeFont or the destructor can delete it.
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    // The old offset was a sum of the previous font's widths.
    anchorIndex_ = 0;
    anchorOffset_ = 0;
}

std::int64_t MovingLabel::LineWidth() const {
    std::int64_t total = 0;
    // Without the cast, characters from 0x80 up could give a negative index where char is signed.
    for (const char c : text_) total += widths_[static_cast<unsigned char>(c)];
    return total;
}

void MovingLabel::Place() {
    RECT client{};
    GetClientRect(parent_, &client);
    // The band is at least as high as the font, so that no letter is cut.
    SetWindowPos(hwnd_, nullptr, 0, top_, client.right, std::max(height_, textHeight_),
                 SWP_NOZORDER | SWP_NOACTIVATE | (visible_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    Redraw();
}

// The font is remade first because Place uses its height.
void MovingLabel::Relayout() {
    MakeFont();
    Place();
}

void MovingLabel::SetText(const std::string& text) {
    text_ = text;
    // The old anchor could lie beyond the end of a shorter text.
    anchorIndex_ = 0;
    anchorOffset_ = 0;
    Redraw();
}

void MovingLabel::SetLeft(std::int64_t left) {
    left_ = left;
    Redraw();
}

void MovingLabel::SetTop(int top) {
    top_ = top;
    Place();
}

void MovingLabel::SetWidth(std::int64_t width) {
    width_ = width;
    Redraw();
}

void MovingLabel::SetHeight(int height) {
    height_ = height;
    Place();
}

// Measures with the current font, so a later font change needs another call to fit again.
void MovingLabel::FitToText() {
    width_ = LineWidth();
    height_ = textHeight_;
    Place();
}

void MovingLabel::SetFontName(const std::string& name) {
    fontName_ = name;
    MakeFont();
    Place();
}

void MovingLabel::SetFontSize(int points) {
    fontSize_ = points;
    MakeFont();
    Place();
}

void MovingLabel::SetFontColor(std::uint32_t rgb) {
    fontColor_ = rgb;
    Redraw();
}

void MovingLabel::SetColor(std::uint32_t rgb) {
    color_ = rgb;
    Redraw();
}

void MovingLabel::SetVisible(bool visible) {
    visible_ = visible;
    // SW_SHOWNA shows the label without activating it.
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void MovingLabel::Paint(HDC dc) {
    RECT band{};
    GetClientRect(hwnd_, &band);
    // The form's own colour around the label.
    FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Clipped in 64 bits before the casts to int below: left -50 and width 300 in a band of 200
    // give 0 to 200.
    const std::int64_t from = std::max<std::int64_t>(left_, 0);
    const std::int64_t to = std::min<std::int64_t>(left_ + width_, band.right);
    if (text_.empty() || from >= to) return;

    RECT area{static_cast<int>(from), 0, static_cast<int>(to), band.bottom};
    HBRUSH background = CreateSolidBrush(ToColorRef(color_));
    FillRect(dc, &area, background);
    DeleteObject(background);

    // The first character that reaches into the window, found from the one
    // painted last: a step moves it by a word, not by the whole line.
    const auto width = [&](std::size_t i) { return widths_[static_cast<unsigned char>(text_[i])]; };
    while (anchorIndex_ > 0 && left_ + anchorOffset_ > 0) anchorOffset_ -= width(--anchorIndex_);
    // With characters 10 wide, left -25 and the anchor at 0, characters 0 and 1 end at -15 and -5
    // and are skipped. The anchor becomes 2 with offset 20, so drawing starts at -5. The loop
    // above does the reverse when the text moves right.
    while (anchorIndex_ < text_.size() && left_ + anchorOffset_ + width(anchorIndex_) <= 0)
        anchorOffset_ += width(anchorIndex_++);
    std::size_t end = anchorIndex_;
    for (std::int64_t x = left_ + anchorOffset_; end < text_.size() && x < to; ++end) x += width(end);
    // Happens when width_ exceeds the text's own width and only the empty tail is in view.
    if (end == anchorIndex_) return;

    const std::wstring visible = ToWide(text_.substr(anchorIndex_, end - anchorIndex_));
    HGDIOBJ old = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(fontColor_));
    // The first character may start left of the window; clipping to the area cuts it and the last
    // one.
    ExtTextOutW(dc, static_cast<int>(left_ + anchorOffset_), 0, ETO_CLIPPED, &area, visible.c_str(),
                static_cast<UINT>(visible.size()), nullptr);
    SelectObject(dc, old);
}

}  // namespace celdana::win32
