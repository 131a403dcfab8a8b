#pragma once
// The calculator's main window: its components under their design names, and
// the event handlers that tie them to the calculations.

#include <QHash>
#include <QString>

#include "calc/factor_texts.h"
#include "calc/form_fields.h"
#include "ui/t_form.h"

class QAction;
class QMenu;
class QMenuBar;

namespace stelvaro {

class TButton;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TRadioButton;

class TForm1 : public TForm, public FormFields {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Builds the window from its definition: components, menu, event bindings,
  // tab order. Called once, right after construction.
  void LoadDefinition();

  // FormFields: the edit fields' texts and the result labels' captions.
  std::string FieldText(EditField field) const override;
  void SetCaption(ResultLabel label, std::string caption) override;

  // Any component or menu entry by its design name, for tests; null if there
  // is none.
  QObject* Component(std::string_view name) const;

  // Components.
  TLabel *Label1 = nullptr, *Label7 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
  TImage* Image1 = nullptr;
  TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
  TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
  TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
  TLabel *label3 = nullptr, *Label4 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
         *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;
  TLabel *Label6 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
  TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
               *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr,
               *RadioButton9 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr, *N6 = nullptr, *N7 = nullptr;

  // Event handlers. None catches anything: an error ends the handler and goes
  // to the application's error reporter.
  void Button1Click(QObject* Sender);
  void N3Click(QObject* Sender);
  void Button1KeyPress(QObject* Sender, char& Key);
  void Button2Click(QObject* Sender);
  void N2Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void N4Click(QObject* Sender);
  void RadioButton1Click(QObject* Sender);
  void RadioButton2Click(QObject* Sender);
  void RadioButton3Click(QObject* Sender);
  void RadioButton4Click(QObject* Sender);
  void RadioButton5Click(QObject* Sender);
  void RadioButton6Click(QObject* Sender);
  void RadioButton7Click(QObject* Sender);
  void RadioButton8Click(QObject* Sender);
  void RadioButton9Click(QObject* Sender);
  void N6Click(QObject* Sender);
  void Image1Click(QObject* Sender);
  void N7Click(QObject* Sender);

 private:
  void CreateComponents();
  void PlaceComponents();
  void CreateMenu();
  void BindMembers();
  void BindEvents();
  void ArrangeTabOrder();
  void AssignAccessLetters(const QList<QAction*>& entries);

  void Go();
  void Clear();
  void WriteFactor(OptionButton option);
  TEdit& EditOf(EditField field) const;
  TLabel& LabelOf(ResultLabel label) const;

  QHash<QString, QObject*> components_;
  int textHeight_ = 13;  // of "0" in the window font, as measured on this screen
};

// The one main window, set as soon as it exists and reset if building it fails.
extern TForm1* Form1;

}  // namespace stelvaro
