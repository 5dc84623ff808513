// A stand-in for Windows' UI Automation core (uiautomationcore.dll), for
// checking under Wine what a program tells screen readers. It exports the
// functions that Qt's UI Automation bridge resolves, says that clients are
// listening, and writes each call, with its text, as one line of UTF-8 to the
// file named by ZORVIK_UIA_LOG:
//   root                               a client's request for the root element was answered
//   notification KIND PROCESSING TEXT  UiaRaiseNotificationEvent
//   event ID NAME                      UiaRaiseAutomationEvent, with the element's name
//   event 20005 NAME SELECTED TOGGLE   the same for a focus change, with the state the
//                                      element has as it takes the focus: IsSelected
//                                      ("selected" or "not selected") and ToggleState
//                                      ("on", "off" or "indeterminate"), each "-" where
//                                      the element has no such pattern
//   property ID NAME VALUE             UiaRaiseAutomationPropertyChangedEvent
//   host                               UiaHostProviderFromHwnd
// Fields are separated by tabs; tabs and line breaks within a text are
// written as spaces. Nothing is passed on to a client: no screen reader runs.

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <string>

namespace {

constexpr PROPERTYID namePropertyId = 30005; // UIA_NamePropertyId
constexpr EVENTID focusChangedEventId = 20005; // UIA_AutomationFocusChangedEventId
constexpr PATTERNID selectionItemPatternId = 10010; // UIA_SelectionItemPatternId
constexpr PATTERNID togglePatternId = 10015; // UIA_TogglePatternId

// The two patterns that tell whether an answer is picked; MinGW-w64's headers
// leave them out.
struct ISelectionItemProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL *selected) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple **container)
            = 0;
};

struct IToggleProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ToggleState(int *state) = 0;
};

constexpr IID selectionItemIid
        = { 0x2acad808, 0xb2d4, 0x452d, { 0xa4, 0x07, 0x91, 0xff, 0x1a, 0xd1, 0x67, 0xb2 } };
constexpr IID toggleIid
        = { 0x56d00bd0, 0xc4f4, 0x433c, { 0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92 } };

std::string utf8(const wchar_t *text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    if (length < 0 && !result.empty())
        result.pop_back(); // the terminating zero
    for (char &c : result) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return result;
}

std::string utf8(BSTR text)
{
    return text ? utf8(text, int(SysStringLen(text))) : std::string();
}

std::string stringOf(const VARIANT &value)
{
    return value.vt == VT_BSTR ? utf8(value.bstrVal) : std::string();
}

std::string nameOf(IRawElementProviderSimple *provider)
{
    if (!provider)
        return {};
    VARIANT name;
    VariantInit(&name);
    std::string result;
    if (SUCCEEDED(provider->GetPropertyValue(namePropertyId, &name)))
        result = stringOf(name);
    VariantClear(&name);
    return result;
}

// The pattern's interface, or null where the element has none.
template<typename Interface>
Interface *patternOf(IRawElementProviderSimple *provider, PATTERNID id, const IID &iid)
{
    IUnknown *pattern = nullptr;
    if (FAILED(provider->GetPatternProvider(id, &pattern)) || !pattern)
        return nullptr;
    Interface *result = nullptr;
    if (FAILED(pattern->QueryInterface(iid, reinterpret_cast<void **>(&result))))
        result = nullptr;
    pattern->Release();
    return result;
}

std::string selectedOf(IRawElementProviderSimple *provider)
{
    auto *item = provider
            ? patternOf<ISelectionItemProvider>(provider, selectionItemPatternId, selectionItemIid)
            : nullptr;
    if (!item)
        return "-";
    BOOL selected = FALSE;
    const bool read = SUCCEEDED(item->get_IsSelected(&selected));
    item->Release();
    return !read ? "-" : selected ? "selected" : "not selected";
}

std::string toggleOf(IRawElementProviderSimple *provider)
{
    auto *toggle
            = provider ? patternOf<IToggleProvider>(provider, togglePatternId, toggleIid) : nullptr;
    if (!toggle)
        return "-";
    int state = -1;
    const bool read = SUCCEEDED(toggle->get_ToggleState(&state));
    toggle->Release();
    switch (read ? state : -1) {
    case 0:
        return "off";
    case 1:
        return "on";
    case 2:
        return "indeterminate";
    default:
        return "-";
    }
}

void log(const std::string &line)
{
    static FILE *file = [] {
        const wchar_t *path = _wgetenv(L"ZORVIK_UIA_LOG");
        return path ? _wfopen(path, L"ab") : nullptr;
    }();
    if (!file)
        return;
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fflush(file);
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

// clang-format 14 and 19 break the next three declarations each its own way:
// they stay as written.
// clang-format off
__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(
        HWND, WPARAM, LPARAM, IRawElementProviderSimple *provider)
{
    log(provider ? "root" : "root\t(none)");
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(
        HWND, IRawElementProviderSimple **provider)
{
    log("host");
    if (provider)
        *provider = nullptr;
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(
        IRawElementProviderSimple *provider, EVENTID id)
// clang-format on
{
    std::string line = "event\t" + std::to_string(id) + '\t' + nameOf(provider);
    if (id == focusChangedEventId)
        line += '\t' + selectedOf(provider) + '\t' + toggleOf(provider);
    log(line);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(
        IRawElementProviderSimple *provider, PROPERTYID id, VARIANT, VARIANT newValue)
{
    log("property\t" + std::to_string(id) + '\t' + nameOf(provider) + '\t' + stringOf(newValue));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(
        IRawElementProviderSimple *, int kind, int processing, BSTR displayString, BSTR)
{
    log("notification\t" + std::to_string(kind) + '\t' + std::to_string(processing) + '\t'
            + utf8(displayString));
    return S_OK;
}

} // extern "C"
