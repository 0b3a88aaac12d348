// Form descriptions: the handler table and the fields bind them, components known by the
// registration beside their class, and every fault of a description said with its place.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include "appexec.h"
#include "extctrls.h"
#include "filectrl.h"
#include "forms.h"
#include "menus.h"
#include "stdctrls.h"
#include "uitest.h"

using namespace uitest;

namespace {

// A non-visual component of the test program's own, registered beside it as any component is.
class TTestTicker : public TComponent {
public:
  explicit TTestTicker(TComponent* owner) : TComponent(owner) {}
  int Interval = 0;
  TNotifyEvent OnTick;
  // Handles the two names this class owns and leaves any other name to TComponent, passing its
  // answer on unchanged. Each value is converted to the type of its field, so Interval = 40
  // arrives as an int and OnTick = btnGoClick as an event.
  bool SetProperty(const std::string& name, const FormValue& v) override {
    if (name == "Interval") Interval = v.AsInt();
    else if (name == "OnTick") OnTick = v.AsEvent<TNotifyEvent>();
    else return TComponent::SetProperty(name, v);
    return true;
  }
};
// The constructor of this namespace-scope object does the registering. It runs during program
// start-up, before a test body does, so a description can name TTestTicker without a call made
// first. The text must match the class name written after the colon in a description.
const TRegisteredClass<TTestTicker> TestTickerClass("TTestTicker");

// A form made from the text of its description.
class TfmDescribed : public TForm {
public:
  explicit TfmDescribed(const std::string& text);
  // While this body runs, the counters and the handler methods of TfmDescribed still exist; once
  // TForm's own destructor is reached they are gone. Fields of a class derived from this one have
  // already ended here.
  ~TfmDescribed() override { DestroyForm(); }

  // Initialised after the TForm constructor has taken the description and before Loaded() in the
  // constructor body. Because each TfmDescribed has this field, a description needs a TButton
  // named btnGo, or construction ends in a fault; the fault table below therefore declares one
  // even where the case is about something else.
  TButton* btnGo = Field("btnGo");
  int Clicks = 0, Closes = 0;

  void btnGoClick(TObject*) { ++Clicks; }
  void FormClose(TObject*, TCloseAction&) { ++Closes; }
  // Refuses each page change, so a tab control bound to it stays on the page it has.
  void tcTabsChanging(TObject*, bool& allow) { allow = false; }

private:
  // Static, because the table is handed to the TForm constructor before a non-static member of
  // this class exists. One table serves all instances, and its entries are member pointers, so
  // they still need a form object to run on.
  static const TFormHandler Handlers[];
};

// The strings are what a description may write after an event's name. The methods have three
// different signatures, and a name bound to an event of another signature is reported as a handler
// that does not fit.
const TFormHandler TfmDescribed::Handlers[] = {
    {"btnGoClick", &TfmDescribed::btnGoClick},
    {"FormClose", &TfmDescribed::FormClose},
    {"tcTabsChanging", &TfmDescribed::tcTabsChanging},
};

// The form has no owner. The name TFMDESCRIBED given here is what a fault shows when the text has
// no object line to supply a name, as the last case of the fault table expects.
TfmDescribed::TfmDescribed(const std::string& text) : TForm(nullptr, TFormDescription{"TFMDESCRIBED", text}, Handlers) {
  Loaded();
}

// The same form with the components of other units.
class TfmParts : public TfmDescribed {
public:
  using TfmDescribed::TfmDescribed;
  // These three initialisers run after the whole TfmDescribed constructor, Loaded() included, so
  // Field must still find components by name at that point. Each description given to TfmParts has
  // to declare all three with fitting classes.
  TAppExec* aeStarter = Field("aeStarter");
  TTestTicker* tkTicker = Field("tkTicker");
  TTabControl* tcTabs = Field("tcTabs");
};

// Builds a form only for the error it raises and returns the message. An exception of another type
// is not caught and fails the calling test.
std::string FaultOf(const std::string& text) {
  try {
    TfmDescribed form(text);
  } catch (const EFormDescError& e) {
    return e.Message;
  }
  // Reached when the description was accepted. The marker equals no expected message, so a fault
  // that goes unnoticed shows up as a plain text mismatch.
  return "<no error>";
}

}  // namespace

TEST(FormDescription, HandlersNamedInTheDescriptionRunFromTheTable) {
  ScriptedMessageBoxes boxes;
  TfmParts form(R"(object fmParts: TfmParts
  OnClose = FormClose
  object btnGo: TButton
    Width = 60
    Height = 24
    Caption = "Go"
    OnClick = btnGoClick
  end
  object tcTabs: TTabControl
    Top = 40
    Width = 100
    Height = 60
    Tabs = ("One" "Two")
    OnChanging = tcTabsChanging
  end
  object aeStarter: TAppExec
    ExeName = "notepad.exe"
    ChangeDir = false
    WindowState = wsMinimized
  end
  object tkTicker: TTestTicker
    Interval = 40
    OnTick = btnGoClick
  end
end
)");
  // Shown before the clicks, which go through the windows of the controls.
  form.Show();
  Click(form.btnGo);
  ClickTab(form.tcTabs->Handle(), 1);  // the table's handler refuses the change
  // The event is called directly, since TTestTicker has nothing that would fire it by itself.
  form.tkTicker->OnTick(form.tkTicker);
  form.Close();
  // One click comes from btnGo and one from the ticker: two events of different components are
  // bound to the same table entry and reach the same form object.
  EXPECT_EQ(form.Clicks, 2);
  // Tab 1 is "Two"; the click on it was refused, so the index is still that of "One".
  EXPECT_EQ(form.tcTabs->TabIndex(), 0);
  EXPECT_EQ(form.Closes, 1);
  EXPECT_TRUE(boxes.Requests.empty());
}

TEST(FormDescription, ComponentsOfOtherUnitsAreKnownByTheirOwnRegistration) {
  TfmParts form(R"(object fmParts: TfmParts
  object btnGo: TButton
  end
  object tcTabs: TTabControl
  end
  object aeStarter: TAppExec
    ExeName = "notepad.exe"
    ChangeDir = false
    Wait = true
    WindowState = wsMinimized
  end
  object tkTicker: TTestTicker
    Interval = 40
  end
end
)");
  EXPECT_EQ(form.aeStarter->ExeName, "notepad.exe");
  EXPECT_FALSE(form.aeStarter->ChangeDir);
  EXPECT_TRUE(form.aeStarter->Wait);
  EXPECT_EQ(form.aeStarter->WindowState(), wsMinimized);
  // The description sets only WindowState; the show command has to follow from it.
  EXPECT_EQ(form.aeStarter->ShowCmd(), SW_SHOWMINIMIZED);
  EXPECT_EQ(form.tkTicker->Interval, 40);
  // The owner is the form itself, although the component was created from its class name alone.
  EXPECT_EQ(form.aeStarter->Owner(), &form);
}

TEST(FormDescription, TheClassLibrarysClassesAreKnownBeforeAnyFormIsMade) {
  struct Case {
    const char* name;
    // The type in a dynamic_cast must be known at compile time, so each row carries its own check.
    // The lambdas capture nothing and thus convert to this plain function pointer.
    bool (*is)(TComponent*);
  };
  const Case cases[] = {
      {"TButton", [](TComponent* c) { return dynamic_cast<TButton*>(c) != nullptr; }},
      {"TCheckBox", [](TComponent* c) { return dynamic_cast<TCheckBox*>(c) != nullptr; }},
      {"TLabel", [](TComponent* c) { return dynamic_cast<TLabel*>(c) != nullptr; }},
      {"TGroupBox", [](TComponent* c) { return dynamic_cast<TGroupBox*>(c) != nullptr; }},
      {"TEdit", [](TComponent* c) { return dynamic_cast<TEdit*>(c) != nullptr; }},
      {"TListBox", [](TComponent* c) { return dynamic_cast<TListBox*>(c) != nullptr; }},
      {"TComboBox", [](TComponent* c) { return dynamic_cast<TComboBox*>(c) != nullptr; }},
      {"TPanel", [](TComponent* c) { return dynamic_cast<TPanel*>(c) != nullptr; }},
      {"TImage", [](TComponent* c) { return dynamic_cast<TImage*>(c) != nullptr; }},
      {"TSpeedButton", [](TComponent* c) { return dynamic_cast<TSpeedButton*>(c) != nullptr; }},
      {"TSpinEdit", [](TComponent* c) { return dynamic_cast<TSpinEdit*>(c) != nullptr; }},
      {"TStatusBar", [](TComponent* c) { return dynamic_cast<TStatusBar*>(c) != nullptr; }},
      {"TTabControl", [](TComponent* c) { return dynamic_cast<TTabControl*>(c) != nullptr; }},
      {"TProgressBar", [](TComponent* c) { return dynamic_cast<TProgressBar*>(c) != nullptr; }},
      {"TFileListBox", [](TComponent* c) { return dynamic_cast<TFileListBox*>(c) != nullptr; }},
      {"TDirectoryListBox", [](TComponent* c) { return dynamic_cast<TDirectoryListBox*>(c) != nullptr; }},
      {"TDriveComboBox", [](TComponent* c) { return dynamic_cast<TDriveComboBox*>(c) != nullptr; }},
      {"TPopupMenu", [](TComponent* c) { return dynamic_cast<TPopupMenu*>(c) != nullptr; }},
      {"TMenuItem", [](TComponent* c) { return dynamic_cast<TMenuItem*>(c) != nullptr; }},
      {"TAppExec", [](TComponent* c) { return dynamic_cast<TAppExec*>(c) != nullptr; }},
  };
  // A bare TComponent is the owner, so no form takes part and the classes can be known only
  // through their registration.
  TComponent owner;
  for (const Case& c : cases) {
    TComponent* made = CreateComponentOfClass(c.name, &owner);
    // Stops the test here, because the checks below dereference the pointer.
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_TRUE(c.is(made)) << c.name;
    EXPECT_EQ(made->Owner(), &owner) << c.name;
  }
  // An unregistered name yields a null pointer, not an exception.
  EXPECT_EQ(CreateComponentOfClass("TNoSuchThing", &owner), nullptr);
}

TEST(FormDescription, EveryFaultNamesTheFormTheLineTheControlAndTheProperty) {
  struct Case {
    const char* what;
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"a word for a number", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    Width = abc
  end
end)", "Form fmBad, line 3, btnGo.Width: invalid value abc"},
      {"a sign without digits", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    Left = -
  end
end)", "Form fmBad, line 3, btnGo.Left: number expected"},
      {"a number too large", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    Left = 99999999999
  end
end)", "Form fmBad, line 3, btnGo.Left: number 99999999999 out of range"},
      {"a number far too large", R"(object fmBad: TfmDescribed
  object btnGo: TButton

    Top = 123456789012345678901234567890
  end
end)", "Form fmBad, line 4, btnGo.Top: number 123456789012345678901234567890 out of range"},
      {"text for a switch", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    Default = "yes"
  end
end)", "Form fmBad, line 3, btnGo.Default: invalid value \"yes\""},
      {"no such property", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    Colour = 3
  end
end)", "Form fmBad, line 3, btnGo.Colour: no such property"},
      {"a missing equals sign", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    Caption "Go"
  end
end)", "Form fmBad, line 3, btnGo.Caption: '=' expected"},
      {"an open text", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    Caption = "Go
  end
end)", "Form fmBad, line 3, btnGo.Caption: unterminated text"},
      {"an unknown class", R"(object fmBad: TfmDescribed
  object btnGo: TButton
  end
  object btnOther: TFancyButton
  end
end)", "Form fmBad, line 4, btnOther: class TFancyButton not found"},
      {"two components of one name", R"(object fmBad: TfmDescribed
  object btnGo: TButton
  end
  object BTNGO: TButton
  end
end)", "Form fmBad, line 4, BTNGO: a second component of this name"},
      {"a form property's word", R"(object fmBad: TfmDescribed
  BorderStyle = bsOdd
  object btnGo: TButton
  end
end)", "Form fmBad, line 2, fmBad.BorderStyle: invalid value bsOdd"},
      {"a handler the table lacks", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    OnClick = btnGoClik
  end
end)", "Form fmBad, line 3, btnGo.OnClick: handler btnGoClik is not in the form's table"},
      {"a handler of another kind", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    OnClick = FormClose
  end
end)", "Form fmBad, line 3, btnGo.OnClick: handler FormClose does not fit this event"},
      {"an event the control does not have", R"(object fmBad: TfmDescribed
  object btnGo: TButton
    OnChange = btnGoClick
  end
end)", "Form fmBad, line 3, btnGo.OnChange: no such property"},
      {"a form event of another kind", R"(object fmBad: TfmDescribed
  OnCloseQuery = FormClose
  object btnGo: TButton
  end
end)", "Form fmBad, line 2, fmBad.OnCloseQuery: handler FormClose does not fit this event"},
      {"a reference to nothing", R"(object fmBad: TfmDescribed
  object btnGo: TButton
  end
  object lbItems: TListBox
    Height = 20
    PopupMenu = pmNone
  end
end)", "Form fmBad, line 6, lbItems.PopupMenu: no component pmNone of the kind this property takes"},
      {"a reference to a component of another kind", R"(object fmBad: TfmDescribed
  object btnGo: TButton
  end
  object dlbDirs: TDirectoryListBox
    FileList = btnGo
  end
end)", "Form fmBad, line 5, dlbDirs.FileList: no component btnGo of the kind this property takes"},
      {"a field the description lacks", R"(object fmBad: TfmDescribed
  object btnGone: TButton
  end
end)", "Form fmBad has no control btnGo for its field"},
      {"a field of another class", R"(object fmBad: TfmDescribed
  object btnGo: TCheckBox
  end
end)", "Form fmBad, line 2, btnGo: class TCheckBox does not fit the form's field"},
      {"a shortcut of no key", R"(object fmBad: TfmDescribed
  object btnGo: TButton
  end
  object pmMenu: TPopupMenu
    object miOpen: TMenuItem
      ShortCut = "Ctrl+Foo"
    end
  end
end)", "Form fmBad, line 6, miOpen.ShortCut: invalid value \"Ctrl+Foo\""},
      {"a function key far past the last", R"(object fmBad: TfmDescribed
  object btnGo: TButton
  end
  object pmMenu: TPopupMenu
    object miOpen: TMenuItem
      ShortCut = "F99999999999"
    end
  end
end)", "Form fmBad, line 6, miOpen.ShortCut: invalid value \"F99999999999\""},
      {"text after the end", R"(object fmBad: TfmDescribed
  object btnGo: TButton
  end
end
end)", "Form fmBad, line 5, fmBad: text after the last end"},
      {"no object at all", R"(# nothing but a comment
  Caption = "x")", "Form TFMDESCRIBED, line 2, TFMDESCRIBED: object expected"},
  };
  // Each case gets a form of its own, so one fault cannot affect the next, and all cases run even
  // after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(FaultOf(c.text), c.fault) << c.what;
}
