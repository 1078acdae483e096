// Registration of every window definition with the window factory.
#include "forms/window_registry.h"

#include "forms/answer_windows.h"
#include "forms/dialog_windows.h"
#include "forms/editor_windows.h"
#include "forms/help_windows.h"
#include "forms/homozygosity_windows.h"
#include "forms/notice_windows.h"
#include "forms/sharing_tutorial_windows.h"
#include "forms/study_windows.h"
#include "forms/tour_windows.h"
#include "forms/w250.h"
#include "forms/w753.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

void RegisterWindowDefinitions() {
    RegisterWindow(200, W200Definition);
    RegisterWindow(203, W203Definition);
    RegisterWindow(204, W204Definition);
    RegisterWindow(205, W205Definition);
    RegisterWindow(210, W210Definition);
    RegisterWindow(211, W211Definition);
    RegisterWindow(220, W220Definition);
    RegisterWindow(223, W223Definition);
    RegisterWindow(225, W225Definition);
    RegisterWindow(230, W230Definition);
    RegisterWindow(240, W240Definition);
    RegisterWindow(250, W250Definition);
    RegisterWindow(260, W260Definition);
    RegisterWindow(290, W290Definition);
    RegisterWindow(300, W300Definition);
    RegisterWindow(310, W310Definition);
    RegisterWindow(311, W311Definition);
    RegisterWindow(314, W314Definition);
    RegisterWindow(315, W315Definition);
    RegisterWindow(329, W329Definition);
    RegisterWindow(330, W330Definition);
    RegisterWindow(332, W332Definition);
    RegisterWindow(335, W335Definition);
    RegisterWindow(340, W340Definition);
    RegisterWindow(342, W342Definition);
    RegisterWindow(350, W350Definition);
    RegisterWindow(371, W371Definition);
    RegisterWindow(372, W372Definition);
    RegisterWindow(373, W373Definition);
    RegisterWindow(374, W374Definition);
    RegisterWindow(375, W375Definition);
    RegisterWindow(376, W376Definition);
    RegisterWindow(383, W383Definition);
    RegisterWindow(399, W399Definition);
    RegisterWindow(400, W400Definition);
    RegisterWindow(401, W401Definition);
    RegisterWindow(402, W402Definition);
    RegisterWindow(421, W421Definition);
    RegisterWindow(753, W753Definition);
    RegisterWindow(798, W798Definition);
}

TForm* CreateMainWindow() {
    ToolboxProgram.MainWindowId = 753;
    return BuildWindow(W753Definition());
}

}  // namespace tvl
