#include "win32/documents/xml_lite_reader.h"

#include <objidl.h>
#include <shlwapi.h>
#include <xmllite.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/app_error.h"
#include "core/text/cp1252_literal.h"

namespace celdana::win32 {
namespace {

// Releases a COM interface when the scope ends.
template <class T>
struct Com {
    T* p = nullptr;
    ~Com() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
};

// UTF-16 to UTF-8, with a quick path for the ASCII of element names.
void ToUtf8(const WCHAR* s, UINT n, std::string& out) {
    out.clear();
    bool ascii = true;
    for (UINT k = 0; k < n && ascii; ++k) ascii = s[k] < 0x80;
    if (ascii) {
        out.assign(n, '\0');
        for (UINT k = 0; k < n; ++k) out[k] = static_cast<char>(s[k]);
        return;
    }
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, s, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
    out.assign(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, static_cast<int>(n), out.data(), bytes, nullptr, nullptr);
}

// Whether the document is UTF-8: its mark, or no UTF-16 mark and a
// declaration that names UTF-8 or no encoding at all.
bool IsUtf8(std::string_view xml) {
    if (xml.starts_with("\xEF\xBB\xBF")) return true;
    if (xml.starts_with("\xFF\xFE") || xml.starts_with("\xFE\xFF") ||
        xml.starts_with(std::string_view("<\0", 2)) || xml.starts_with(std::string_view("\0<", 2)))
        return false;
    if (!xml.starts_with("<?xml")) return true;
    std::string declaration(xml.substr(0, xml.find("?>")));
    for (char& c : declaration) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t encoding = declaration.find("encoding");
    return encoding == std::string::npos || declaration.find("utf-8", encoding) != std::string::npos;
}

// A read-only stream over bytes in memory that ends its pieces with an
// ASCII byte where it can (when `whole`). It lives on the stack of one Read, so
// counting references is not needed.
class Utf8Pieces : public ISequentialStream {
public:
    Utf8Pieces(std::string_view bytes, bool whole) : whole(whole), bytes_(bytes) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (riid == __uuidof(IUnknown) || riid == __uuidof(ISequentialStream)) {
            *object = static_cast<ISequentialStream*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
        std::size_t n = std::min<std::size_t>(size, bytes_.size() - position_);
        // Wine cuts a last byte above 0x7F as if it began a character: a
        // piece ends with an ASCII byte where the text has one.
        std::size_t ascii = n;
        if (whole && position_ + n < bytes_.size())
            while (ascii > 0 && static_cast<unsigned char>(bytes_[position_ + ascii - 1]) >= 0x80) --ascii;
        if (ascii > 0) n = ascii;
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        if (read) *read = static_cast<ULONG>(n);
        return n < size ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
    const bool whole;

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

bool SameName(const WCHAR* s, UINT n, std::string_view ascii) {
    if (n != ascii.size()) return false;
    for (UINT k = 0; k < n; ++k)
        if (s[k] != static_cast<unsigned char>(ascii[k])) return false;
    return true;
}

}  // namespace

void XmlLiteReader::Load() {
    if (std::exchange(loaded_, true)) return;
    module_ = LoadLibraryW(L"xmllite.dll");
    if (module_)
        create_ = reinterpret_cast<CreateXmlReaderFn>(
            reinterpret_cast<void*>(GetProcAddress(module_, "CreateXmlReader")));
}

XmlLiteReader::~XmlLiteReader() {
    if (module_) FreeLibrary(module_);
}

bool XmlLiteReader::Read(std::string_view xml, XmlEventSink& sink) {
    Load();
    if (!create_)
        throw AppError(
            "Windows no tiene el lector de XML (xmllite.dll) que Celdana necesita para este archivo."_cp1252);
    // Wine's parser decodes UTF-8 in the pieces its stream hands it and
    // mangles the character at a piece's end when that is not ASCII (seen in
    // books of hundreds of kilobytes): a UTF-8 document is handed in pieces
    // that end with an ASCII byte.
    Utf8Pieces pieces(xml, IsUtf8(xml));
    Com<IStream> memory{pieces.whole ? nullptr
                                     : SHCreateMemStream(reinterpret_cast<const BYTE*>(xml.data()),
                                                         static_cast<UINT>(xml.size()))};
    IUnknown* stream = pieces.whole ? static_cast<IUnknown*>(&pieces) : memory.p;
    Com<IXmlReader> reader;
    if (!stream || FAILED(create_(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader.p), nullptr)))
        throw AppError("No hay memoria para leer el archivo.");
    // Books declare the web's document types; their entities are not
    // fetched, only the declaration is read.
    reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Parse);
    if (FAILED(reader->SetInput(stream))) return false;

    const auto wanted = sink.WantedAttributes();
    std::string name, text;
    std::vector<std::string> values;
    std::vector<XmlAttribute> attributes;
    XmlNodeType type;
    HRESULT hr;
    while ((hr = reader->Read(&type)) == S_OK) {
        const WCHAR* s = nullptr;
        UINT n = 0;
        switch (type) {
            case XmlNodeType_Element: {
                const bool empty = reader->IsEmptyElement();
                if (FAILED(reader->GetLocalName(&s, &n))) return false;
                ToUtf8(s, n, name);
                values.clear();
                attributes.clear();
                std::vector<std::string_view> names;
                for (HRESULT a = reader->MoveToFirstAttribute(); a == S_OK;
                     a = reader->MoveToNextAttribute()) {
                    if (FAILED(reader->GetLocalName(&s, &n))) return false;
                    for (std::string_view w : wanted) {
                        if (!SameName(s, n, w)) continue;
                        const WCHAR* v = nullptr;
                        UINT m = 0;
                        if (FAILED(reader->GetValue(&v, &m))) return false;
                        ToUtf8(v, m, values.emplace_back());
                        names.push_back(w);
                        break;
                    }
                }
                for (std::size_t k = 0; k < values.size(); ++k) attributes.push_back({names[k], values[k]});
                sink.StartElement(name, attributes);
                if (empty) sink.EndElement(name);
                break;
            }
            case XmlNodeType_EndElement:
                if (FAILED(reader->GetLocalName(&s, &n))) return false;
                ToUtf8(s, n, name);
                sink.EndElement(name);
                break;
            case XmlNodeType_Text:
            case XmlNodeType_CDATA:
            case XmlNodeType_Whitespace:
                if (FAILED(reader->GetValue(&s, &n))) return false;
                ToUtf8(s, n, text);
                sink.Text(text);
                break;
            default: break;
        }
    }
    return hr == S_FALSE;
}

}  // namespace celdana::win32
