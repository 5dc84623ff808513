// A stand-in for Windows' UI Automation core (uiautomationcore.dll), for
// checking under Wine what a program tells screen readers. It exports the
// functions that Qt's UI Automation bridge resolves, says that clients are
// listening, and writes each call, with its text, as one line of UTF-8 to the
// file named by ZORVIK_UIA_LOG:
//   root                               a client's request for the root element was answered
//   notification KIND PROCESSING TEXT  UiaRaiseNotificationEvent
//   event ID NAME                      UiaRaiseAutomationEvent, with the element's name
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

__declspec(dllexport) LRESULT WINAPI
        UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *provider)
{
    log(provider ? "root" : "root\t(none)");
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
        UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **provider)
{
    log("host");
    if (provider)
        *provider = nullptr;
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI
        UiaRaiseAutomationEvent(IRawElementProviderSimple *provider, EVENTID id)
{
    log("event\t" + std::to_string(id) + '\t' + nameOf(provider));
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
