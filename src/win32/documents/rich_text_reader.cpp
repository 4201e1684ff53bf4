#include "win32/documents/rich_text_reader.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>

#include "app/app_error.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

struct Source {
    const std::string* bytes;
    std::size_t done;
};

// Hands the control the next piece of the document. A system callback:
// nothing in it can throw.
DWORD CALLBACK ReadPiece(DWORD_PTR cookie, LPBYTE buffer, LONG room, LONG* given) {
    auto* source = reinterpret_cast<Source*>(cookie);
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(room), source->bytes->size() - source->done);
    std::memcpy(buffer, source->bytes->data() + source->done, n);
    source->done += n;
    *given = static_cast<LONG>(n);
    return 0;
}

}  // namespace

std::string RichEditReader::PlainTextOfRtf(const std::string& rtf) {
    const HWND richEdit = richEdit_();
    if (!richEdit)
        throw AppError("No se puede leer el documento RTF: falta el control de texto enriquecido.");
    // Documents of any size: lift the control's default limit of 32767 characters.
    SendMessageW(richEdit, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
    Source source{&rtf, 0};
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = &ReadPiece;
    SendMessageW(richEdit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    if (stream.dwError != 0) {
        SetWindowTextW(richEdit, L"");
        throw AppError("El archivo no es un documento RTF que Celdana pueda leer.");
    }

    GETTEXTLENGTHEX length{GTL_USECRLF | GTL_NUMCHARS | GTL_PRECISE, 1200};
    const LRESULT n = SendMessageW(richEdit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(n, 0)) + 1, L'\0');
    GETTEXTEX get{};
    get.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    get.flags = GT_USECRLF;
    get.codepage = 1200;
    const LRESULT copied = SendMessageW(richEdit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
    // The document stays in memory only as long as it is being read.
    SetWindowTextW(richEdit, L"");
    return FromWide(text);
}

}  // namespace celdana::win32
