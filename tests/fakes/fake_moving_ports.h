// Fakes of the ports of the moving-text window and the window wired to them.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/moving_text/menu.h"
#include "app/moving_text/window.h"
#include "app/ports/choice_dialog.h"
#include "app/ports/client_area.h"
#include "app/ports/clipboard.h"
#include "app/ports/font_list.h"
#include "app/ports/label.h"
#include "app/ports/text_measure.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_text_area.h"

namespace celdana {

// Every character is half the font size wide and the text is twice as high.
inline TextExtent MedidaFalsa(int fontSize, const std::string& text) {
    // The cast comes first so that the product is formed in 64 bits, and the halving comes last: 3
    // characters at size 13 give 39 / 2 = 19, not 3 * 6 = 18. An empty text is 0 wide but keeps
    // its height.
    return {static_cast<std::int64_t>(text.size()) * fontSize / 2, 2 * fontSize};
}

// Setters only store their value: a new text or font leaves the width and height stale until
// FitToText is called.
class FakeLabel : public Label {
public:
    const std::string& Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::int64_t Left() const override { return left; }
    void SetLeft(std::int64_t value) override { left = value; }
    int Top() const override { return top; }
    void SetTop(int value) override { top = value; }
    std::int64_t Width() const override { return width; }
    void SetWidth(std::int64_t value) override { width = value; }
    int Height() const override { return height; }
    void SetHeight(int value) override { height = value; }
    // Works from the current text and font size, so both must be set first; left and top stay put.
    // Ten characters at the default size 8 become 40 wide and 16 high.
    void FitToText() override {
        const TextExtent e = MedidaFalsa(fontSize, text);
        width = e.width;
        height = e.height;
    }
    std::string FontName() const override { return fontName; }
    void SetFontName(const std::string& value) override { fontName = value; }
    int FontSize() const override { return fontSize; }
    void SetFontSize(int value) override { fontSize = value; }
    std::uint32_t FontColor() const override { return fontColor; }
    void SetFontColor(std::uint32_t value) override { fontColor = value; }
    std::uint32_t Color() const override { return color; }
    void SetColor(std::uint32_t value) override { color = value; }
    bool Visible() const override { return visible; }
    void SetVisible(bool value) override { visible = value; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }

    std::string text;
    std::int64_t left = 0;
    int top = 0;
    std::int64_t width = 0;
    int height = 0;
    std::string fontName;
    int fontSize = 8;
    std::uint32_t fontColor = 0;
    std::uint32_t color = 0xFFFFFF;
    bool visible = true;
    bool enabled = true;
};

class FakeTextMeasure : public TextMeasure {
public:
    TextExtent Measure(const std::string& fontName, int fontSize, const std::string& text) override {
        // The record leaves out the font size, and the font name has no effect on the measure
        // returned.
        measured.push_back(fontName + ":" + text);
        return MedidaFalsa(fontSize, text);
    }
    std::vector<std::string> measured;
};

class FakeFontList : public FontList {
public:
    std::vector<std::string> Fonts() const override { return fonts; }
    // The order shows how a caller sorts: by bytes "courier New" comes last, without regard to
    // case it falls between Arial and Tahoma.
    std::vector<std::string> fonts{"Verdana", "Arial", "courier New", "Tahoma"};
};

class FakeClipboard : public Clipboard {
public:
    std::string Text() const override { return text; }
    std::string text;
};

// Answers the dialogs in order: a value accepts with it, nullopt cancels.
class FakeChoiceDialog : public ChoiceDialog {
public:
    struct Shown {
        std::string caption;
        DescripcionDeDialogo description;
        std::string prompt;  // the label before the field
    };
    std::optional<std::string> Show(const std::string& caption, const std::string& prompt,
                                    const DescripcionDeDialogo& description) override {
        // Recorded before an answer is looked for, so a cancelled dialog is logged too. Shown
        // keeps the description ahead of the prompt, the reverse of the parameters.
        shown.push_back({caption, description, prompt});
        // An unscripted dialog counts as cancelled, where FakePrompts would throw for an
        // unscripted question.
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<Shown> shown;
};

class FakeClientArea : public ClientArea {
public:
    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    bool MayTakeFocus() const override { return mayTakeFocus; }
    int Dpi() const override { return dpi; }
    void PlaceBrailleLine(int left, int top, int w, int h) override { brailleLine = {left, top, w, h}; }

    int width = 612;
    int height = 400;
    bool mayTakeFocus = true;
    int dpi = 96;
    // Left, top, width and height of the latest placement; empty until PlaceBrailleLine is first
    // called.
    std::vector<int> brailleLine;
};

// Builds the form on fakes that a test can script beforehand and inspect afterwards. Construction
// alone does not run FormCreate; call Open for that.
struct MovingTextHarness {
    static constexpr const char* kIni = "C:\\Celdana\\Celdana.ini";

    explicit MovingTextHarness(std::string texto = "", std::string archivo = "C:\\Docs\\carta.txt") {
        menu.Load(MenuMovimientoTable());
        memoLinea.SetVisible(false);
        memoLinea.SetEnabled(false);
        memo2.SetVisible(false);
        memo2.SetEnabled(false);
        // Built in the body, not in the initializer list, so that the menu is loaded and the two
        // extra text areas are hidden and disabled before the form's constructor runs.
        form.emplace(MovingTextPorts{window, client, label, memo1, memoLinea, memo2, menu, movementTimer,
                                     progressTimer, sounds, prompts, measure, fontList, clipboard,
                                     choiceDialog, files},
                     DatosDelEditor{std::move(texto), std::move(archivo), "Courier New", 13, kIni});
    }
    MovingTextHarness(const MovingTextHarness&) = delete;
    MovingTextHarness& operator=(const MovingTextHarness&) = delete;

    void Open() {
        form->FormCreate();
        form->DarFuenteDelEditor();
    }
    // Calls the form's handler directly; the text area's own default action for the key does not
    // follow, as it would through KeyDriver.
    void Key(std::uint16_t key, ShiftState shift = shift::None) { form->Memo1KeyDown(key, shift); }
    // Drives the movement timer only. Ticks after a stop do nothing: if the third tick stops the
    // timer, Ticks(5) runs the handler three times.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) movementTimer.Tick();
    }
    void Unfocus() {
        memo1.LoseFocus();
        memoLinea.LoseFocus();
        memo2.LoseFocus();
    }

    FakeWindow window;
    FakeClientArea client;
    FakeLabel label;
    FakeTextArea memo1;
    FakeTextArea memoLinea;
    FakeTextArea memo2;
    FakeMenu menu;
    FakeTimer movementTimer;
    FakeTimer progressTimer;
    FakeSoundPlayer sounds;
    FakePrompts prompts;
    FakeTextMeasure measure;
    FakeFontList fontList;
    FakeClipboard clipboard;
    FakeChoiceDialog choiceDialog;
    FakeFileSystem files;
    // Declared last so that it is destroyed first, while the fakes it was given still exist.
    std::optional<TForm2> form;
};

}  // namespace celdana
