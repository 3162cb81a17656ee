// A dialog's controls reach its logic as (control id, event) pairs, through a routing table the
// logic owns. The Win32 dialog procedure and the in-memory controls of the tests deliver through
// the same table, so the tests see which control runs which handler.
#pragma once

#include <cstddef>

enum class ControlEvent {
    Clicked,  // a button or check box pressed, a row of a list clicked
    Changed,  // an edit's text or a picker's time changed
    // A row of a list newly selected, however: a click, the arrow keys, Home/End, the page keys.
    SelectionChanged,
};

// One row of a routing table: the handler that runs for a control's event.
template <class Dialog>
struct ControlRoute {
    int id;
    ControlEvent event;
    void (Dialog::*handler)();
};

// Runs the handler of the first route for the id and event; false when no route takes them.
template <class Dialog, size_t N>
bool RouteControlEvent(Dialog& dialog, const ControlRoute<Dialog> (&routes)[N], int id, ControlEvent event)
{
    for (const ControlRoute<Dialog>& route : routes) {
        if (route.id == id && route.event == event) {
            (dialog.*route.handler)();
            return true;
        }
    }
    return false;
}
