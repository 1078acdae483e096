// The information window on the modes and the message window, opened from the menu and by the
// pedigree limits notice.
#include <QImage>
#include <algorithm>

#include "classlib/graphic_controls.h"
#include "classlib/windowed_controls.h"
#include "frame_fixture.h"
#include "toolbox/item_helpers.h"
#include "toolbox/text_resources.h"

namespace tvl::test {
namespace {

class InformationWindowsTest : public FrameTest {
  protected:
    // Reads the window while its modal run stands, then ends the run with OK.
    void LookAtModals() {
        TestSeams().modalResponder = [this](TForm& form) {
            seen.window = form.tag();
            for (int i = 0; i < form.componentCount(); ++i) {
                auto* control = qobject_cast<TControl*>(form.component(i));
                if (!control) continue;
                if (control->visible()) seen.shownTags.push_back(control->tag());
                if (auto* memo = qobject_cast<TMemo*>(control); memo && control->tag() == 40)
                    seen.memo = memo->text();
                if (control->tag() == 41) seen.heading = control->caption();
                if (auto* image = qobject_cast<TImage*>(control); image && image->visible())
                    seen.drawnPicture |= HasDrawing(image->picture());
            }
            return mrOk;
        };
    }
    static bool HasDrawing(const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255)) return true;
        return false;
    }
    bool WasShown(int tag) const {
        return std::find(seen.shownTags.begin(), seen.shownTags.end(), tag) !=
               seen.shownTags.end();
    }
    // The TEXT as a memo shows it: its line breaks are single line feeds there.
    static std::string TextOf(int textId) {
        std::string text = AssembleTextResource(TextDirectoryPosition(textId));
        std::erase(text, '\r');
        return text;
    }

    struct Seen {
        int window = 0;
        std::vector<int> shownTags;
        std::string memo, heading;
        bool drawnPicture = false;
    } seen;
};

TEST_F(InformationWindowsTest, InformationMenuShowsTheTextHeadingAndPictureOfItsItem) {
    struct Case {
        int menuTag;
        const char* heading;
        int textId;
        int picture;
    };
    for (const Case& c : {Case{162, "Simulation mode", 421, 51},
                          Case{163, "Calculation mode", 422, 52},
                          Case{165, "Measuring inbreeding", 424, 54}}) {
        SCOPED_TRACE(c.menuTag);
        seen = {};
        LookAtModals();
        ChooseMenu(c.menuTag);
        EXPECT_EQ(seen.window, 421);
        EXPECT_EQ(seen.heading, c.heading);
        EXPECT_EQ(seen.memo, TextOf(c.textId));
        for (int picture : {51, 52, 54, 55}) EXPECT_EQ(WasShown(picture), picture == c.picture);
        EXPECT_TRUE(seen.drawnPicture);
        EXPECT_EQ(WasShown(64), c.menuTag == 165);
        EXPECT_FALSE(WasShown(990));
        EXPECT_TRUE(alerts.empty());
    }
}

// The pictures of window 421 show what their texts describe: in simulation mode a female is
// a box with rounded corners, and under haplo-diploidy a son has one set, from his mother.
TEST_F(InformationWindowsTest, PicturesShowSimulationBoxesAndHaploidMales) {
    ToolboxCall(tbOpenWindow, -421, 0);
    TForm* window = TApplication::instance().findForm(421);
    ASSERT_NE(window, nullptr);
    auto picture = [window](int tag) {
        for (int i = 0; i < window->componentCount(); ++i)
            if (auto* image = qobject_cast<TImage*>(window->component(i));
                image && image->tag() == tag)
                return image->picture();
        return QImage();
    };
    // The mother's box of the simulation picture, 40 pixels at (10, 6): its left side runs
    // straight down from 8 pixels below the top, where an oval would still curve inwards.
    const QImage simulation = picture(51);
    EXPECT_EQ(simulation.pixel(10, 16), qRgb(0, 0, 0));
    EXPECT_EQ(simulation.pixel(10, 36), qRgb(0, 0, 0));

    // The son at (8, 74), 34 pixels: one bar in the middle, in his mother's red; the father
    // at (94, 4) has his single yellow bar; the daughter at (60, 74) has two.
    const QImage haplo = picture(55);
    ASSERT_FALSE(haplo.isNull());
    auto colour = [&haplo](int x, int y) { return haplo.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(colour(25, 91), 0xFF0000u);
    EXPECT_EQ(colour(19, 91), 0xFFFFFFu);
    EXPECT_EQ(colour(111, 21), colour(77 + 4, 91));  // the father's set is the daughter's second
    EXPECT_NE(colour(111, 21), 0xFFFFFFu);
    EXPECT_NE(colour(77 - 4, 91), 0xFFFFFFu);
}

TEST_F(InformationWindowsTest, MessageWindowShowsItsText) {
    LookAtModals();
    ToolboxCall(tbOpenWindow, 399, 0);
    SetItemText(399, 40, 393);
    ToolboxCall(tbModalDialog, 399);
    EXPECT_EQ(seen.window, 399);
    EXPECT_EQ(seen.memo, TextOf(393));
    EXPECT_TRUE(alerts.empty());
}

}  // namespace
}  // namespace tvl::test
