#include "platform/core/UserPicker.h"

#include "platform/prompt/Prompt.h"

#include <oleauto.h>
#include <sddl.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

UINT SelectionFormat() {
    static const UINT format = ::RegisterClipboardFormatW(CFSTR_DSOP_DS_SELECTION_LIST);
    return format;
}

// The attributes the picker fetches for each object, in this order.
PCWSTR kFetchedAttributes[] = {L"objectSid"};

struct Picked {
    std::wstring cls, path, name, sid;
};

// The SID of its string form as the picker fetches it: an array of its bytes; null when the
// text is empty or no SID.
SAFEARRAY* SidArray(const std::wstring& text) {
    PSID sid = nullptr;
    if (text.empty() || !::ConvertStringSidToSidW(text.c_str(), &sid))
        return nullptr;
    const DWORD size = ::GetLengthSid(sid);
    SAFEARRAY* bytes = ::SafeArrayCreateVector(VT_UI1, 0, size);
    void* data = nullptr;
    if (bytes && SUCCEEDED(::SafeArrayAccessData(bytes, &data))) {
        memcpy(data, sid, size);
        ::SafeArrayUnaccessData(bytes);
    }
    ::LocalFree(sid);
    return bytes;
}

// A selection made without the system picker (a test's answer), in the picker's own form.
class PickedObjects : public IDataObject {
public:
    explicit PickedObjects(std::vector<Picked> objects) : objects_(std::move(objects)) {
        for (const Picked& p : objects_)
            sids_.push_back(SidArray(p.sid));
    }
    virtual ~PickedObjects() {
        for (SAFEARRAY* sid : sids_)
            if (sid)
                ::SafeArrayDestroy(sid);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDataObject) {
            *out = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (!left)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (!format || !medium)
            return E_POINTER;
        if (format->cfFormat != SelectionFormat() || !(format->tymed & TYMED_HGLOBAL))
            return DV_E_FORMATETC;
        HGLOBAL block = Build();
        if (!block)
            return E_OUTOFMEMORY;
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = block;
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        return format && format->cfFormat == SelectionFormat() ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        if (out)
            out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    // One fixed block: the list, each record's fetched attributes, then the texts the records
    // point to. The attributes' arrays stay this object's.
    HGLOBAL Build() const {
        const size_t count = objects_.size();
        const size_t attributes = sizeof kFetchedAttributes / sizeof kFetchedAttributes[0];
        size_t head = sizeof(DS_SELECTION_LIST) + (count ? count - 1 : 0) * sizeof(DS_SELECTION);
        const size_t variants = count * attributes * sizeof(VARIANT);
        size_t chars = 0;
        for (const Picked& p : objects_)
            chars += p.cls.size() + p.path.size() + p.name.size() + 3;
        HGLOBAL block = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, head + variants + chars * sizeof(wchar_t));
        if (!block)
            return nullptr;
        auto* list = static_cast<DS_SELECTION_LIST*>(::GlobalLock(block));
        list->cItems = static_cast<ULONG>(count);
        list->cFetchedAttributes = static_cast<ULONG>(attributes);
        auto* fetched = reinterpret_cast<VARIANT*>(reinterpret_cast<BYTE*>(list) + head);
        auto* text = reinterpret_cast<wchar_t*>(reinterpret_cast<BYTE*>(fetched) + variants);
        auto put = [&text](const std::wstring& s) {
            wchar_t* start = text;
            wmemcpy(text, s.c_str(), s.size() + 1);
            text += s.size() + 1;
            return start;
        };
        for (size_t i = 0; i < count; ++i) {
            DS_SELECTION& s = list->aDsSelection[i];
            s.pwzClass = put(objects_[i].cls);
            s.pwzADsPath = put(objects_[i].path);
            s.pwzName = put(objects_[i].name);
            s.flScopeType = DSOP_SCOPE_TYPE_TARGET_COMPUTER;
            s.pvarFetchedAttributes = fetched + i * attributes;
            if (sids_[i]) {
                s.pvarFetchedAttributes[0].vt = VT_ARRAY | VT_UI1;
                s.pvarFetchedAttributes[0].parray = sids_[i];
            }
        }
        ::GlobalUnlock(block);
        return block;
    }

    std::vector<Picked> objects_;
    std::vector<SAFEARRAY*> sids_;
    std::atomic<ULONG> refs_{1};
};

std::vector<Picked> ParseAnswer(const std::wstring& text) {
    std::vector<Picked> objects;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring line = text.substr(start, end - start);
        start = end + 1;
        const size_t a = line.find(L'|');
        const size_t b = a == std::wstring::npos ? std::wstring::npos : line.find(L'|', a + 1);
        if (b == std::wstring::npos)
            continue;
        const size_t c = line.find(L'|', b + 1);
        const std::wstring name = line.substr(b + 1, c == std::wstring::npos ? std::wstring::npos : c - b - 1);
        const std::wstring sid = c == std::wstring::npos ? std::wstring() : line.substr(c + 1);
        objects.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), name, sid});
    }
    return objects;
}

bool InitializePicker(IDsObjectPicker* picker) {
    DSOP_SCOPE_INIT_INFO scopes[2] = {};
    for (DSOP_SCOPE_INIT_INFO& scope : scopes) {
        scope.cbSize = sizeof scope;
        scope.FilterFlags.Uplevel.flBothModes = DSOP_FILTER_USERS | DSOP_FILTER_BUILTIN_GROUPS |
                                                DSOP_FILTER_GLOBAL_GROUPS_SE | DSOP_FILTER_UNIVERSAL_GROUPS_SE;
        scope.FilterFlags.flDownlevel = DSOP_DOWNLEVEL_FILTER_USERS | DSOP_DOWNLEVEL_FILTER_ALL_WELLKNOWN_SIDS;
    }
    scopes[0].flType = DSOP_SCOPE_TYPE_TARGET_COMPUTER;
    scopes[0].flScope = DSOP_SCOPE_FLAG_STARTING_SCOPE;
    scopes[1].flType = DSOP_SCOPE_TYPE_UPLEVEL_JOINED_DOMAIN | DSOP_SCOPE_TYPE_DOWNLEVEL_JOINED_DOMAIN;
    DSOP_INIT_INFO info = {};
    info.cbSize = sizeof info;
    info.cDsScopeInfos = 2;
    info.aDsScopeInfos = scopes;
    info.flOptions = DSOP_FLAG_MULTISELECT;
    info.cAttributesToFetch = sizeof kFetchedAttributes / sizeof kFetchedAttributes[0];
    info.apwzAttributeNames = kFetchedAttributes;
    return SUCCEEDED(picker->Initialize(&info));
}

} // namespace

BOOL PickUsersGroups(HWND owner, int /*flags*/, IDataObject** picked, int /*joinStatus*/) {
    if (!picked)
        return FALSE;
    *picked = nullptr;
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = L"PickUsersGroups";
    if (std::optional<qx::prompt::Answer> answer = qx::prompt::Ask(question)) {
        if (answer->result != IDOK)
            return FALSE;
        std::vector<Picked> objects = ParseAnswer(answer->text);
        if (objects.empty())
            return FALSE;
        *picked = new PickedObjects(std::move(objects));
        return TRUE;
    }
    IDsObjectPicker* picker = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_DsObjectPicker, nullptr, CLSCTX_INPROC_SERVER, IID_IDsObjectPicker,
                                  reinterpret_cast<void**>(&picker))))
        return FALSE;
    bool ok = InitializePicker(picker) && picker->InvokeDialog(owner, picked) == S_OK && *picked;
    picker->Release();
    return ok ? TRUE : FALSE;
}

int ProcessSelectedObjects(IDataObject* picked, PickedObjectProc visit, void* context) {
    if (!picked)
        return 0;
    FORMATETC format = {static_cast<CLIPFORMAT>(SelectionFormat()), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium = {};
    if (FAILED(picked->GetData(&format, &medium)))
        return 0;
    int count = 0;
    if (auto* list = static_cast<const DS_SELECTION_LIST*>(::GlobalLock(medium.hGlobal))) {
        for (ULONG i = 0; i < list->cItems; ++i) {
            if (visit)
                visit(&list->aDsSelection[i], context);
            ++count;
        }
        ::GlobalUnlock(medium.hGlobal);
    }
    ::ReleaseStgMedium(&medium);
    return count;
}

std::vector<BYTE> PickedObjectSid(const DS_SELECTION* object) {
    std::vector<BYTE> sid;
    if (!object || !object->pvarFetchedAttributes)
        return sid;
    const VARIANT& value = object->pvarFetchedAttributes[0];
    if (value.vt != (VT_ARRAY | VT_UI1) || !value.parray || ::SafeArrayGetDim(value.parray) != 1)
        return sid;
    LONG low = 0, high = -1;
    ::SafeArrayGetLBound(value.parray, 1, &low);
    ::SafeArrayGetUBound(value.parray, 1, &high);
    void* data = nullptr;
    if (high < low || FAILED(::SafeArrayAccessData(value.parray, &data)))
        return sid;
    const BYTE* bytes = static_cast<const BYTE*>(data);
    sid.assign(bytes, bytes + (high - low + 1));
    ::SafeArrayUnaccessData(value.parray);
    // Only a whole SID is one; its header is looked at only once the bytes can hold one.
    if (sid.size() < 8 || sid.size() > SECURITY_MAX_SID_SIZE || !::IsValidSid(sid.data()) ||
        ::GetLengthSid(sid.data()) != sid.size())
        sid.clear();
    return sid;
}
