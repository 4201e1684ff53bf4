// Embossing: the job, the port search and the embosser's set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_error.h"
#include "core/braille/embosser_code.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

const std::string kInicio(braille::InicioThiel);

class EmbossingTest : public ::testing::Test {
protected:
    std::vector<std::string> Boxes() const {
        std::vector<std::string> textos;
        for (const auto& b : h.prompts.boxes) textos.push_back(b.text);
        return textos;
    }
    MainWindowHarness h;
};

TEST_F(EmbossingTest, SearchGoesDownFromTenToThePortThatTakesTheJob) {
    h.devices.devices["COM10"].accepts = false;  // there, but refuses
    h.devices.devices["COM3"];
    h.memo1.SetText("Hola  1\xBA");
    h.form.PortaThielComClick();

    EXPECT_EQ(h.devices.opened,
              (std::vector<std::string>{"COM10", "COM9", "COM8", "COM7", "COM6", "COM5", "COM4", "COM3"}));
    const auto& com3 = h.devices.devices["COM3"];
    EXPECT_EQ(com3.configured, 1);
    EXPECT_EQ(com3.Received(), kInicio + "{hola #,o\r\n");
    EXPECT_EQ(h.devices.devices["COM10"].configured, 1);
    EXPECT_EQ(h.devices.devices["COM10"].writes, (std::vector<std::string>{kInicio, "{hola #,o\r\n"}));
    // COM10 refusing the set-up commands is no news once COM3 took the job.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"11 bytes enviados a COM3."}));
    EXPECT_TRUE(h.form.ImpresoraConfigurada());

    // Configured once: the next job sends only the text (its line is set
    // up again, so that a port that is no serial line is never taken).
    h.devices.opened.clear();
    h.devices.devices["COM3"].writes.clear();
    h.form.PortaThielComClick();
    EXPECT_EQ(com3.configured, 2);
    EXPECT_EQ(com3.Received(), "{hola #,o\r\n");
}

TEST_F(EmbossingTest, NoPortOfTheKind) {
    h.memo1.SetText("x");
    try {
        h.form.PortaThielLPTClick();
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "Error: el texto no pudo ser enviado a ning\xFAn puerto LPT.");
    }
    EXPECT_EQ(h.devices.opened.size(), 10u);
    EXPECT_EQ(h.devices.opened.back(), "LPT1");
}

TEST_F(EmbossingTest, EmptyDocumentIsRefusedEverywhereAfterTheSetUp) {
    h.devices.devices["LPT1"];
    EXPECT_THROW(h.form.PortaThielLPTClick(), AppError);
    EXPECT_EQ(h.devices.devices["LPT1"].writes, (std::vector<std::string>{kInicio, ""}));
}

TEST_F(EmbossingTest, ParallelJobsSendTheSetUpUntilASerialPortIsConfigured) {
    h.devices.devices["LPT2"];
    h.devices.devices["COM1"];
    h.memo1.SetText("a");
    h.form.PortaThielLPTClick();
    h.form.PortaThielLPTClick();
    EXPECT_EQ(h.devices.devices["LPT2"].Received(), kInicio + "a\r\n" + kInicio + "a\r\n");
    EXPECT_EQ(h.devices.devices["LPT2"].configured, 0);
    EXPECT_FALSE(h.form.ImpresoraConfigurada());

    h.form.PortaThielComClick();
    h.form.PortaThielLPTClick();
    EXPECT_EQ(h.devices.devices["LPT2"].Received(), kInicio + "a\r\n" + kInicio + "a\r\n" + "a\r\n");
}

// Phantom serial ports (a Bluetooth or USB port with nothing behind it) open
// but cannot be set up: the search passes over them to the embosser's port.
TEST_F(EmbossingTest, PortsThatCannotBeSetUpArePassedOver) {
    h.devices.devices["COM10"].setup = SerialSetup::StateUnreadable;
    h.devices.devices["COM9"].setup = SerialSetup::StateRefused;
    h.devices.devices["COM2"];
    h.memo1.SetText("a");
    h.form.PortaThielComClick();

    EXPECT_TRUE(h.devices.devices["COM10"].writes.empty());
    EXPECT_TRUE(h.devices.devices["COM9"].writes.empty());
    EXPECT_EQ(h.devices.devices["COM2"].Received(), kInicio + "a\r\n");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"3 bytes enviados a COM2."}));
    EXPECT_TRUE(h.form.ImpresoraConfigurada());

    // Once the embosser is configured, they are still passed over.
    h.form.PortaThielComClick();
    EXPECT_TRUE(h.devices.devices["COM10"].writes.empty());
    EXPECT_TRUE(h.devices.devices["COM9"].writes.empty());
    EXPECT_EQ(h.devices.devices["COM2"].Received(), kInicio + "a\r\na\r\n");
}

// When no port takes the job, the set-up failures met on the way are told,
// and the error says why the job went nowhere.
TEST_F(EmbossingTest, NoPortTookTheJobAfterSetUpFailures) {
    struct Port {
        const char* name;
        SerialSetup setup;
        bool accepts;
    };
    struct Case {
        const char* label;
        std::vector<Port> ports;
        std::vector<std::string> boxes;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"the only serial ports cannot be set up",
         {{"COM9", SerialSetup::StateRefused, true}, {"COM4", SerialSetup::StateUnreadable, true}},
         {},
         "No se pudo configurar el puerto."},
        {"one port set up but refusing",
         {{"COM9", SerialSetup::StateUnreadable, true}, {"COM5", SerialSetup::Done, false}},
         {"Imposible configurar Impresora."},
         "Error: el texto no pudo ser enviado a ning\xFAn puerto COM."},
        {"parallel ports refusing everything",
         {{"LPT10", SerialSetup::Done, false}, {"LPT3", SerialSetup::Done, false}},
         {"Imposible configurar Impresora."},
         "Error: el texto no pudo ser enviado a ning\xFAn puerto LPT."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MainWindowHarness fresh;
        for (const auto& p : c.ports) {
            fresh.devices.devices[p.name].setup = p.setup;
            fresh.devices.devices[p.name].accepts = p.accepts;
        }
        fresh.memo1.SetText("a");
        const bool serie = std::string(c.ports.front().name).starts_with("COM");
        try {
            serie ? fresh.form.PortaThielComClick() : fresh.form.PortaThielLPTClick();
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        std::vector<std::string> boxes;
        for (const auto& b : fresh.prompts.boxes) boxes.push_back(b.text);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_FALSE(fresh.form.ImpresoraConfigurada());
        EXPECT_EQ(fresh.devices.opened.back(), serie ? "COM1" : "LPT1");
    }
}

TEST_F(EmbossingTest, ChordHeldDuringAJobStillWritesItsOwnLetter) {
    h.form.FormCreate();
    h.devices.devices["LPT1"];
    h.memo1.SetText("Hola");
    h.memo1.SetSelStart(4);
    h.keys.Press('F');
    h.form.PortaThielLPTClick();  // Ctrl+2 while F is held
    h.keys.Release('F');
    EXPECT_EQ(h.memo1.Text(), "Holaa");
}

}  // namespace
}  // namespace celdana
