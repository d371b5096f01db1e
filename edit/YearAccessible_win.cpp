#include "edit/YearAccessible_win.h"

#include <vector>

#include "app/Calendar.h"
#include "edit/YearView_win.h"
#include "platform/Owners_win.h"

namespace edit {

namespace {

// oleacc.dll, OLE automation's strings and COM, loaded from the system folder when first asked and
// kept for the life of the process (KeepSystemLibrary): screen readers may hold our objects until
// it ends.
struct Accessibility {
  decltype(&::LresultFromObject) lresultFromObject = nullptr;
  decltype(&::CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
  decltype(&::SysAllocStringLen) sysAllocStringLen = nullptr;
  bool ready = false;
};

template <class Function>
void Find(HMODULE library, const char* name, Function& function) {
  if (library)
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const Accessibility& Api() {
  static const Accessibility api = [] {
    Accessibility found;
    const HMODULE oleacc = platform::KeepSystemLibrary(L"oleacc.dll");
    Find(oleacc, "LresultFromObject", found.lresultFromObject);
    Find(oleacc, "CreateStdAccessibleObject", found.createStdAccessibleObject);
    const HMODULE automation = platform::KeepSystemLibrary(L"oleaut32.dll");
    Find(automation, "SysAllocStringLen", found.sysAllocStringLen);
    // The object is handed to other processes through COM, which the window's thread then needs.
    const HMODULE com = platform::KeepSystemLibrary(L"ole32.dll");
    decltype(&::CoInitializeEx) coInitializeEx = nullptr;
    Find(com, "CoInitializeEx", coInitializeEx);
    found.ready = found.lresultFromObject && found.createStdAccessibleObject &&
                  found.sysAllocStringLen && coInitializeEx &&
                  SUCCEEDED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    return found;
  }();
  return api;
}

HRESULT Text(const std::wstring& text, BSTR* out) {
  if (!out) return E_INVALIDARG;
  *out = Api().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

VARIANT Number(long value) {
  VARIANT result{};
  result.vt = VT_I4;
  result.lVal = value;
  return result;
}

}  // namespace

LRESULT YearAccessible::Answer(YearAccessible* object, WPARAM wParam) {
  if (!Api().ready) return 0;
  return Api().lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
}

HRESULT YearAccessible::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
      IsEqualIID(id, IID_IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG YearAccessible::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG YearAccessible::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// No type information: screen readers call IAccessible directly.
HRESULT YearAccessible::GetTypeInfoCount(UINT* count) {
  if (count) *count = 0;
  return S_OK;
}
HRESULT YearAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
  return E_NOTIMPL;
}
HRESULT YearAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
HRESULT YearAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                               UINT*) {
  return E_NOTIMPL;
}

std::size_t YearAccessible::DayOf(const VARIANT& child) const {
  if (!view_ || child.vt != VT_I4) return kNone;
  if (child.lVal == CHILDID_SELF) return kSelf;
  if (child.lVal < 1 || child.lVal > static_cast<long>(app::kYearDays)) return kNone;
  return static_cast<std::size_t>(child.lVal - 1);
}

HRESULT YearAccessible::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  if (!view_) return E_FAIL;
  return Api().createStdAccessibleObject(view_->Handle(), OBJID_WINDOW, IID_IDispatch,
                                         reinterpret_cast<void**>(parent));
}

HRESULT YearAccessible::get_accChildCount(long* count) {
  if (!count) return E_POINTER;
  *count = static_cast<long>(app::kYearDays);
  return S_OK;
}

// The days are simple elements, with no object of their own.
HRESULT YearAccessible::get_accChild(VARIANT, IDispatch** dispatch) {
  if (dispatch) *dispatch = nullptr;
  return S_FALSE;
}

HRESULT YearAccessible::get_accName(VARIANT child, BSTR* name) {
  const std::size_t day = DayOf(child);
  if (day == kNone) return E_INVALIDARG;
  return Text(day == kSelf ? view_->Name() : view_->DayName(day), name);
}

HRESULT YearAccessible::get_accValue(VARIANT, BSTR* value) {
  if (value) *value = nullptr;
  return S_FALSE;
}
HRESULT YearAccessible::get_accDescription(VARIANT, BSTR* description) {
  if (description) *description = nullptr;
  return S_FALSE;
}

HRESULT YearAccessible::get_accRole(VARIANT child, VARIANT* role) {
  const std::size_t day = DayOf(child);
  if (day == kNone || !role) return E_INVALIDARG;
  *role = Number(day == kSelf ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM);
  return S_OK;
}

HRESULT YearAccessible::get_accState(VARIANT child, VARIANT* state) {
  const std::size_t day = DayOf(child);
  if (day == kNone || !state) return E_INVALIDARG;
  const bool focused = GetFocus() == view_->Handle();
  long flags = STATE_SYSTEM_FOCUSABLE;
  if (day == kSelf) {
    flags |= STATE_SYSTEM_MULTISELECTABLE | (focused ? STATE_SYSTEM_FOCUSED : 0);
  } else {
    flags |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_MULTISELECTABLE;
    if (view_->model_.Selected(day)) flags |= STATE_SYSTEM_SELECTED;
    if (focused && day == view_->model_.Focus()) flags |= STATE_SYSTEM_FOCUSED;
  }
  *state = Number(flags);
  return S_OK;
}

HRESULT YearAccessible::get_accHelp(VARIANT, BSTR* help) {
  if (help) *help = nullptr;
  return S_FALSE;
}
HRESULT YearAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  if (file) *file = nullptr;
  if (topic) *topic = -1;
  return S_FALSE;
}

HRESULT YearAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  const std::size_t day = DayOf(child);
  if (day == kNone || !shortcut) return E_INVALIDARG;
  *shortcut = nullptr;
  if (day != kSelf) return S_FALSE;
  const std::wstring key = view_->Shortcut();
  return key.empty() ? S_FALSE : Text(key, shortcut);
}

HRESULT YearAccessible::get_accFocus(VARIANT* child) {
  if (!child) return E_POINTER;
  child->vt = VT_EMPTY;
  if (!view_) return E_FAIL;
  if (GetFocus() == view_->Handle()) *child = Number(static_cast<long>(view_->model_.Focus()) + 1);
  return S_OK;
}

namespace {

// The days selected, for a screen reader to go through (IEnumVARIANT of child ids).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Days final : public IEnumVARIANT {
 public:
  explicit Days(std::vector<long> ids, std::size_t at = 0) : ids_(std::move(ids)), at_(at) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IEnumVARIANT)) {
      *object = static_cast<IEnumVARIANT*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* out, ULONG* fetched) override {
    ULONG given = 0;
    for (; given < count && at_ < ids_.size(); ++given) out[given] = Number(ids_[at_++]);
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    at_ += count;
    return at_ <= ids_.size() ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    at_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
    if (!copy) return E_POINTER;
    *copy = new Days(ids_, at_);
    return S_OK;
  }

 private:
  ~Days() = default;
  std::vector<long> ids_;
  std::size_t at_;
  LONG references_ = 1;
};
#pragma GCC diagnostic pop

}  // namespace

HRESULT YearAccessible::get_accSelection(VARIANT* children) {
  if (!children) return E_POINTER;
  children->vt = VT_EMPTY;
  if (!view_) return E_FAIL;
  const std::vector<std::size_t>& selection = view_->model_.Selection();
  if (selection.size() == 1) {
    *children = Number(static_cast<long>(selection.front()) + 1);
  } else if (!selection.empty()) {
    std::vector<long> ids;
    for (const std::size_t day : selection) ids.push_back(static_cast<long>(day) + 1);
    children->vt = VT_UNKNOWN;
    children->punkVal = new Days(std::move(ids));
  }
  return S_OK;
}

HRESULT YearAccessible::get_accDefaultAction(VARIANT, BSTR* action) {
  if (action) *action = nullptr;
  return S_FALSE;
}

HRESULT YearAccessible::accSelect(long flags, VARIANT child) {
  const std::size_t day = DayOf(child);
  if (day == kNone || day == kSelf) return E_INVALIDARG;
  if (flags & SELFLAG_TAKEFOCUS) SetFocus(view_->Handle());
  if (flags & SELFLAG_TAKESELECTION)
    view_->model_.Select(day);
  else if (flags & SELFLAG_EXTENDSELECTION)
    view_->model_.SelectTo(day);
  else if (((flags & SELFLAG_ADDSELECTION) && !view_->model_.Selected(day)) ||
           ((flags & SELFLAG_REMOVESELECTION) && view_->model_.Selected(day)))
    view_->model_.Toggle(day);
  view_->Selected();
  return S_OK;
}

HRESULT YearAccessible::accLocation(long* left, long* top, long* width, long* height,
                                    VARIANT child) {
  const std::size_t day = DayOf(child);
  if (day == kNone || !left || !top || !width || !height) return E_INVALIDARG;
  RECT box{};
  if (day == kSelf)
    GetClientRect(view_->Handle(), &box);
  else
    box = view_->CellRect(day);
  MapWindowPoints(view_->Handle(), nullptr, reinterpret_cast<POINT*>(&box), 2);
  *left = box.left;
  *top = box.top;
  *width = box.right - box.left;
  *height = box.bottom - box.top;
  return S_OK;
}

// The days in calendar order: next and previous, the first and the last.
HRESULT YearAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
  const std::size_t day = DayOf(start);
  if (day == kNone || !end) return E_INVALIDARG;
  end->vt = VT_EMPTY;
  const long last = static_cast<long>(app::kYearDays);
  long to = 0;
  if (day == kSelf && direction == NAVDIR_FIRSTCHILD) to = 1;
  if (day == kSelf && direction == NAVDIR_LASTCHILD) to = last;
  if (day != kSelf && (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT))
    to = static_cast<long>(day) + 2;
  if (day != kSelf && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT))
    to = static_cast<long>(day);
  if (to < 1 || to > last) return S_FALSE;
  *end = Number(to);
  return S_OK;
}

HRESULT YearAccessible::accHitTest(long x, long y, VARIANT* child) {
  if (!child) return E_POINTER;
  child->vt = VT_EMPTY;
  if (!view_) return E_FAIL;
  POINT at{x, y};
  ScreenToClient(view_->Handle(), &at);
  RECT client{};
  GetClientRect(view_->Handle(), &client);
  if (!PtInRect(&client, at)) return S_FALSE;
  const std::optional<std::size_t> day = view_->Hit(MAKELPARAM(at.x, at.y));
  *child = Number(day ? static_cast<long>(*day) + 1 : CHILDID_SELF);
  return S_OK;
}

HRESULT YearAccessible::accDoDefaultAction(VARIANT) {
  return DISP_E_MEMBERNOTFOUND;
}
HRESULT YearAccessible::put_accName(VARIANT, BSTR) {
  return E_NOTIMPL;
}
HRESULT YearAccessible::put_accValue(VARIANT, BSTR) {
  return E_NOTIMPL;
}

}  // namespace edit
