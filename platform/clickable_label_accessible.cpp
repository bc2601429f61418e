// What assistive technology makes of a clickable label: a button that presses as a click does.
#include "clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Presents clickable labels to assistive technology as buttons: PresentChoicesAsButtons registers
// the factory, Qt asks it for an interface by class name, and that interface's press action emits
// the same clicked signal as the mouse.
class ChoiceInterface final : public QAccessibleWidget {
public:
    explicit ChoiceInterface(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) { }

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const ClickableLabel*>(widget());
        // A name set on the label wins; without one, its own text serves.
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<ClickableLabel*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    if (key == QLatin1String("ClickableLabel"))
        if (auto* label = qobject_cast<ClickableLabel*>(object))
            return new ChoiceInterface(label);
    // Null leaves the object to other factories or Qt's own interface.
    return nullptr;
}

} // namespace

namespace platform {

void PresentChoicesAsButtons()
{
    // The static's initializer runs once, so repeated calls install a single factory; the comma
    // turns the void call into a bool.
    static const bool installed = (QAccessible::installFactory(&factory), true);
    (void)installed;
}

} // namespace platform
