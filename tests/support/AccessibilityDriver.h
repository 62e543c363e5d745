#pragma once

#include "toolkit/Dialog.h"
#include "toolkit/Geometry.h"
#include "toolkit/String.h"
#include "toolkit/Wnd.h"

#include <vector>

// Reading a window as assistive technology does, through Qt's
// accessibility, for tests: the objects it finds and the events it is told.
namespace AfxTest {

// One object: its role by the name a screen reader gives it ("canvas",
// "table cell", "text", "combo box", "label", "filler", "list", "list
// item"; "other" for the rest), its name, value and description, its focus,
// and a table cell's place.
struct AccessibleObject {
    CString role;
    CString name;
    CString value;
    // Its text interface's whole text; empty without one.
    CString text;
    // The names of what its selection interface holds selected (a drop-down
    // list's item shown, where Qt has that interface).
    std::vector<CString> selected;
    // Where the run of text attributes at its first character ends: a screen
    // reader reads a line run by run.
    int firstRunEnd = 0;
    CString description;
    bool focused = false;
    int row = -1;
    int column = -1;
};

// A window's client area and its children, in their order.
struct AccessibleClient {
    AccessibleObject object;
    int rows = 0; // as its table interface counts them; 0 without one
    int columns = 0;
    std::vector<AccessibleObject> children;
    // The child the client area reports as having the focus; role empty
    // for none.
    AccessibleObject focusChild;
};
AccessibleClient ReadAccessibleClient(CWnd& wnd);
// The object at a client point, as a screen reader's mouse review finds it.
AccessibleObject AccessibleObjectAt(CWnd& wnd, CPoint point);

// A dialog control, and the names of the objects that label it.
AccessibleObject ReadAccessibleControl(CDialog& dialog, int nID);
// A dialog control's children, each with its own children.
struct AccessibleChild {
    AccessibleObject object;
    std::vector<AccessibleObject> children;
};
std::vector<AccessibleChild> AccessibleChildrenOf(CDialog& dialog, int nID);
std::vector<CString> AccessibleLabelsOf(CDialog& dialog, int nID);
// Whether this Qt needs the toolkit to read out the item a focused list
// changes to (without a selection interface, Qt tells it in no way a screen
// reader speaks).
bool ListChangesAreAnnounced();
// Whether this Qt hands a screen reader an object's new name or description
// with the news of the change, which has the toolkit hold back, while a
// grid has the focus, the renaming of its focused cell and its new
// description, until the focus leaves them.
bool FocusNewsIsHeldBack();

struct AccessibleEvent {
    // Focus: a focus event, or the focused state told by itself.
    enum Kind { Focus, NameChanged, DescriptionChanged, Created, Destroyed, Announcement, Other };
    Kind kind = Other;
    AccessibleObject object; // as it was when the event was told
    // An announcement's text, whichever way this Qt makes it.
    CString text;
};

// While a log lives, Qt's accessibility is on, as when assistive
// technology is listening, and every event it would be told is recorded.
// One log at a time.
class CAccessibleEventLog {
public:
    CAccessibleEventLog();
    CAccessibleEventLog(const CAccessibleEventLog&) = delete;
    CAccessibleEventLog& operator=(const CAccessibleEventLog&) = delete;
    ~CAccessibleEventLog();

    const std::vector<AccessibleEvent>& Events() const { return m_events; }
    // The events of one kind, in order.
    std::vector<AccessibleEvent> Events(AccessibleEvent::Kind kind) const;
    void Clear() { m_events.clear(); }

    void Record(const AccessibleEvent& event) { m_events.push_back(event); }

private:
    std::vector<AccessibleEvent> m_events;
};

} // namespace AfxTest
