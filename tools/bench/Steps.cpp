#include "tools/bench/Steps.h"

#include "platform/core/TreeFile.h"
#include "platform/core/XmlTree.h"
#include "tools/bench/Configuration.h"

#include <windows.h>
#include <msxml2.h>
#include <oleauto.h>

namespace qxbench {

namespace {

const CLSID kClsidDomDocument60 = {0x88d96a05, 0xf192, 0x11d4,
                                   {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};

class Timer {
public:
    Timer() { ::QueryPerformanceCounter(&start_); }
    double Seconds() const {
        LARGE_INTEGER now, frequency;
        ::QueryPerformanceCounter(&now);
        ::QueryPerformanceFrequency(&frequency);
        return static_cast<double>(now.QuadPart - start_.QuadPart) / frequency.QuadPart;
    }

private:
    LARGE_INTEGER start_;
};

// A parsed document of the case's file, or null.
IXMLDOMDocument* Parse(const std::wstring& path) {
    IXMLDOMDocument* doc = nullptr;
    if (FAILED(::CoCreateInstance(kClsidDomDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                  reinterpret_cast<void**>(&doc))))
        return nullptr;
    doc->put_async(VARIANT_FALSE);
    doc->put_preserveWhiteSpace(VARIANT_TRUE);
    VARIANT source;
    ::VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = ::SysAllocString(path.c_str());
    VARIANT_BOOL loaded = VARIANT_FALSE;
    doc->load(source, &loaded);
    ::VariantClear(&source);
    if (loaded != VARIANT_TRUE) {
        doc->Release();
        return nullptr;
    }
    return doc;
}

} // namespace

double SaveTreeFile(const Case& c) {
    XmlTree tree;
    BuildConfiguration(tree, c.items);
    Timer timer;
    if (!WriteTreeToFile(&tree, c.scratch.c_str(), 2))
        return -1;
    return timer.Seconds();
}

double LoadTreeFile(const Case& c) {
    XmlTree tree;
    Timer timer;
    if (!ReadTreeFromFile(&tree, c.file.c_str()))
        return -1;
    return timer.Seconds();
}

double BareParse(const Case& c) {
    Timer timer;
    IXMLDOMDocument* doc = Parse(c.file);
    const double seconds = timer.Seconds();
    if (!doc)
        return -1;
    doc->Release();
    return seconds;
}

double BareSave(const Case& c) {
    IXMLDOMDocument* doc = Parse(c.file);
    if (!doc)
        return -1;
    VARIANT destination;
    ::VariantInit(&destination);
    destination.vt = VT_BSTR;
    destination.bstrVal = ::SysAllocString(c.scratch.c_str());
    Timer timer;
    const HRESULT hr = doc->save(destination);
    const double seconds = timer.Seconds();
    ::VariantClear(&destination);
    doc->Release();
    return SUCCEEDED(hr) ? seconds : -1;
}

} // namespace qxbench
