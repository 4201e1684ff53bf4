// Sending the document as a new e-mail message.
#include <gtest/gtest.h>

#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

TEST(MailTest, AddressGoesToTheShellAndTheDocumentStays) {
    MainWindowHarness h;
    const std::string documento = "Para: lista de prueba\r\nAsunto:  Prueba de env\xEDo\r\nHola.";
    h.memo1.SetText(documento);
    h.form.EnviarCorreoClick();
    // The address loses its inner spaces and the subject its leading ones; \xED, one byte in
    // Windows-1252, goes out as its UTF-8 pair %C3%AD, and the body's last line gains a CR LF that
    // the document lacks.
    EXPECT_EQ(h.shell.calls,
              (std::vector<FakeShell::Call>{
                  {"MailTo:listadeprueba?Subject=Prueba%20de%20env%C3%ADo&Body=Hola.%0D%0A", ""}}));
    EXPECT_EQ(h.memo1.Text(), documento);
    EXPECT_TRUE(h.prompts.boxes.empty());
    EXPECT_TRUE(h.sounds.played.empty());
}

TEST(MailTest, RefusalIsReported) {
    MainWindowHarness h;
    h.window.caption = "carta.txt - Celdana";
    h.shell.succeeds = false;
    h.form.EnviarCorreoClick();
    // With no text set, address and subject are missing, yet "&Body=" keeps its ampersand.
    EXPECT_EQ(h.shell.calls.at(0).target, "MailTo:?&Body=");
    // ASSERT, since boxes[0] below needs an element.
    ASSERT_EQ(h.prompts.boxes.size(), 1u);
    EXPECT_EQ(h.prompts.boxes[0].text, "Error: el texto no puede ser enviado al correo predeterminado.");
    EXPECT_EQ(h.prompts.boxes[0].caption, "carta.txt - Celdana");
    EXPECT_EQ(h.prompts.boxes[0].flags, box::Ok | box::IconStop);
}

}  // namespace
}  // namespace celdana
