/*
 * Feeds pointer and typing events through Input and checks which box gets them and what it makes
 * of them. The handlers append to the fixture's notes, and Take hands these over and empties them,
 * so each expectation covers only what happened since the last one. Each Down, Move or Up runs
 * frames before it returns, so its effects can be read at once.
 */
#include "interface_test.h"

namespace qb::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointers : public InterfaceTest {
 protected:
  Button& NotingButton(Box& parent, const std::string& name) {
    // The name is captured by value because the handler outlives this call and its argument.
    return parent.Add<Button>(name).Sized({200, 200}).OnClick([this, name] { notes.push_back(name); });
  }

  void NoteEverything(Box& box) {
    const auto note = [this, name = box.GetNode().Name()](const char* what) {
      return [this, name, what](const Touch&) { notes.push_back(name + " " + what); };
    };
    box.Presses().down.Add(note("down"));
    box.Presses().up.Add(note("up"));
    box.Drags().begin.Add(note("begin"));
    box.Drags().move.Add(note("move"));
    box.Drags().end.Add(note("end"));
  }

  std::vector<std::string> Take() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
};

TEST_F(Pointers, TheFrontmostTouchableBoxIsHitHoweverFaintOrFlat) {
  auto& button = NotingButton(screen, "Button");
  button.GetNode().SetLocalScale({1, 1, 0});
  screen.Add<Image>("Decoration").Fill();
  // The decoration lies in front but isn't touchable, so the hit passes through it.
  EXPECT_EQ(HitTest(ToPixels({90, 90})), &button);
  EXPECT_FALSE(HitTest(ToPixels({110, 0})));
  // Turned by 45 degrees, the square reaches about 141 along the axes but only 100 along the
  // diagonals. So (130, 0) is now inside, and (90, 90), about 127 from the centre, is outside.
  button.Turned(45);
  EXPECT_FALSE(HitTest(ToPixels({90, 90})));
  EXPECT_EQ(HitTest(ToPixels({130, 0})), &button);

  auto& window = screen.Add("Window").Sized({100, 100}).Clipped();
  auto& veil = window.Add<Image>("Veil").Sized({400, 400}).Touchable();
  veil.SetOpacity(0);
  EXPECT_EQ(HitTest(ToPixels({0, 0})), &veil);
  // The veil itself reaches 200, but its window clips touches at 50 just as it clips drawing.
  EXPECT_EQ(HitTest(ToPixels({70, 0})), &button);
  veil.Scaled(0);
  EXPECT_EQ(HitTest(ToPixels({0, 0})), &button);
}

TEST_F(Pointers, CanvasesAreTouchedInTheOrderInWhichTheyAreDrawn) {
  NotingButton(screen, "Overlay");
  Canvas& other = Canvas::OnScreen(Node::Create("Other"), 5);
  NotingButton(other.Root(), "Other");
  Tap({0, 0});
  // With a camera the canvas falls behind the overlay despite its order of 5, until isOnTop lifts
  // it again. Once the camera is disabled, it gets no touches.
  other.camera = Node::Create("Camera").Add<Camera>();
  Tap({0, 0});
  other.isOnTop = true;
  Tap({0, 0});
  other.camera->SetEnabled(false);
  Tap({0, 0});
  EXPECT_THAT(Take(), ElementsAre("Other", "Overlay", "Other", "Overlay"));
}

TEST_F(Pointers, AClickNeedsAPressAndALiftOnTheSameWorkingButton) {
  auto& button = NotingButton(screen, "Button");
  Down({0, 0});
  Up({300, 0});
  Down({300, 0});
  Up({0, 0});
  Down({0, 0});
  // Forgets the press, so the lift that follows has nothing to complete.
  Input::ReleaseAll();
  Up({0, 0});
  button.SetInteractable(false);
  Tap({0, 0});
  EXPECT_THAT(Take(), IsEmpty());

  button.SetInteractable(true);
  button.Add<Image>("Icon").Sized({50, 50}).Touchable();
  button.OnClick([&] { button.GetNode().Destroy(); });
  // The press lands on the icon and the lift beside it, yet both belong to the button around it,
  // so this is a click. Its second handler destroys the button, and the later tap finds nothing.
  Down({0, 0});
  Up({80, 0});
  Tap({0, 0});
  EXPECT_THAT(Take(), ElementsAre("Button"));
}

TEST_F(Pointers, EachFingerStaysWithTheBoxThatItPressed) {
  auto& stick = screen.Add("Stick").Dock(Anchor::Left, 1104);
  NoteEverything(stick);
  NoteEverything(screen.Add("Camera").Dock(Anchor::Right, 1104));
  Down({-500, 0}, 1);
  Down({500, 0}, 2);
  // Two units are too short a way to begin a drag.
  Move({-498, 0}, 1);
  EXPECT_THAT(Take(), ElementsAre("Stick down", "Camera down"));

  Move({600, 0}, 1);
  Move({-600, 0}, 2);
  Up({-600, 0}, 2);
  EXPECT_THAT(Take(),
              ElementsAre("Stick begin", "Stick move", "Camera begin", "Camera move", "Camera up", "Camera end"));

  // A box hidden in mid-drag still gets its up and end, so it isn't left holding a finger, but no
  // further moves.
  stick.SetActive(false);
  Move({700, 0}, 1);
  Up({700, 0}, 1);
  EXPECT_THAT(Take(), ElementsAre("Stick up", "Stick end"));
}

TEST_F(Pointers, AFingerThatLiftsStopsHoveringButTheMouseDoesNot) {
  auto& box = screen.Add("Box").Sized({200, 200});
  box.Hovers().enter.Add([this] { notes.push_back("enter"); });
  box.Hovers().exit.Add([this] { notes.push_back("exit"); });
  Tap({0, 0});
  Down({0, 0}, PointerEvent::MOUSE);
  Up({0, 0}, PointerEvent::MOUSE);
  EXPECT_THAT(Take(), ElementsAre("enter", "exit", "enter"));
}

TEST_F(Pointers, OnlyThePlayerPressesAToggleAndAGroupKeepsOneOn) {
  auto& lone = screen.Add<Toggle>("Lone").Sized({200, 200});
  // This handler runs before the toggle flips, so it sees the old state. SetOn doesn't call it.
  lone.pressed.Add([this](Toggle& toggle) { notes.push_back(toggle.IsOn() ? "was on" : "was off"); });
  lone.SetOn(true);
  Tap({0, 0});
  EXPECT_THAT(Take(), ElementsAre("was on"));
  EXPECT_FALSE(lone.IsOn());

  auto& left = screen.Add<Toggle>("Left").Sized({200, 200}).At({-300, 0}).Grouped();
  auto& right = screen.Add<Toggle>("Right").Sized({200, 200}).At({300, 0}).Grouped();
  left.SetOn(true);
  Tap({300, 0});
  // A second tap on the toggle that is on must not leave the group with none.
  Tap({300, 0});
  EXPECT_FALSE(left.IsOn());
  EXPECT_TRUE(right.IsOn());
}

TEST_F(Pointers, ASliderReportsEveryChangeAndReachesItsEndsExactly) {
  auto& slider = screen.Add<Slider>("Slider").Sized({400, 60}).Range(0.1f, 37.3f);
  std::vector<float> values;
  slider.changed.Add([&](float value) { values.push_back(value); });
  Down({0, 0});
  Move({900, 300});
  Up({900, 300});
  slider.SetValue(99);
  slider.SetValue(-1);
  // The middle is (0.1 + 37.3) / 2 = 18.7. Setting 99 clamps to the 37.3 already reached and
  // reports nothing.
  EXPECT_THAT(values, ElementsAre(testing::FloatNear(18.7f, 0.01f), 37.3f, 0.1f));
}

TEST_F(Pointers, AFieldEditsByCodePointAndKeepsUnfinishedComposition) {
  using Kind = TypingEvent::Kind;
  auto& field = screen.Add<InputField>("Field").Sized({600, 100}).Limit(5);
  auto& label = field.Add<Label>("Text").Fill();
  field.Showing(label, field.Add<Label>("Hint"), label.Add("Caret"));
  const auto type = [&](std::initializer_list<TypingEvent> events) {
    for (const TypingEvent& event : events) Input::PushTyping(event);
    RunFrames();
  };
  type({{Kind::Text, "deaf"}});
  Tap({0, 0});
  EXPECT_TRUE(Input::TypingArea());

  // The line break is dropped, leaving three characters. Left steps over the last one and
  // Backspace removes the one before the caret, so the caret ends up between the remaining two.
  type({{Kind::Text, "あ\nいう"}, {Kind::EditKey, "", Key::Left}, {Kind::EditKey, "", Key::Backspace}});
  // A new composition replaces the one before it, and Backspace during composition leaves the
  // committed text alone.
  type({{Kind::Composition, "ㅎ"}, {Kind::Composition, "한"}, {Kind::EditKey, "", Key::Backspace}});
  EXPECT_EQ(field.Text(), "あう");
  EXPECT_EQ(label.Text(), "あ한う");

  // Losing the focus commits the composition.
  Tap({0, 400});
  EXPECT_EQ(field.Text(), "あ한う");
  EXPECT_FALSE(Input::TypingArea());
  field.SetText("1234567");
  EXPECT_EQ(field.Text(), "12345");
}

}  // namespace
}  // namespace qb::ui
