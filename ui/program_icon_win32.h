// The program's icons from its resources, for its windows and its notification-area icon.
#pragma once

#include <windows.h>

// The icon at the square size the system uses for that metric (SM_CXICON, SM_CXSMICON), picked
// from the sizes the icon holds rather than stretched; null when it cannot be loaded. The caller
// destroys it.
HICON LoadProgramIcon(int id, int sizeMetric);
