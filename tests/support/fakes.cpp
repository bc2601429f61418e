// Test doubles for the platform services.
#include "fakes.h"

#include <stdexcept>

namespace fakes {

// Answers platform calls from state a test sets up beforehand and keeps what was asked in public
// members for the test to read afterwards. Settings live in one map under "section/key", dialogs
// take their answers from queues, and random values come from a repeating list. Services() hands
// out pointers to the members of TestServices, so that object must outlive whatever uses them.
QString SettingsStore::Read(const QString& section, const QString& key, const QString& defaultValue) const
{
    return values.value(section + QLatin1Char('/') + key, defaultValue);
}

void SettingsStore::Write(const QString& section, const QString& key, const QString& value)
{
    values.insert(section + QLatin1Char('/') + key, value);
    writes << section + QLatin1Char('/') + key + QLatin1Char('=') + value;
}

bool SettingsStore::Has(const QString& section, const QString& key) const
{
    return values.contains(section + QLatin1Char('/') + key);
}

double SequenceRandom::Next()
{
    ++draws;
    if (values_.empty())
        return 0.0;
    const double v = values_[next_];
    // With {0.1, 0.2}, three draws give 0.1, 0.2, 0.1; an empty list has returned by now, so the
    // modulo has no zero divisor.
    next_ = (next_ + 1) % values_.size();
    return v;
}

platform::MsgAnswer MessageBoxes::Show(QWidget*, const platform::MessageRequest& request)
{
    shown.push_back(request);
    // Runs before the queue is read, so the callback can still push the answer to this very
    // request.
    if (onShow)
        onShow(request);
    if (answers.empty())
        return request.defaultButton;
    const platform::MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> FileDialogs::Show(QWidget*, const platform::FileDialogRequest& request)
{
    shown.push_back(request);
    if (answers.empty())
        return std::nullopt;
    std::optional<QString> a = answers.front();
    answers.pop_front();
    return a;
}

void HelpViewer::Show(QWidget* owner, const QString& helpFile, platform::HelpCommand command, int number)
{
    // Recorded before the throw, so a failed request can be checked too.
    requests.push_back({owner, helpFile, command, number});
    if (!failWith.isEmpty())
        throw std::runtime_error(failWith.toStdString());
}

TestServices::TestServices() = default;

platform::Services TestServices::Services()
{
    return platform::Services{&settings, &files, &random, &messages,  &fileDialogs, &mouse,
                              &display,  &help,  &shell,  sequencers, fastPut};
}

} // namespace fakes
