/*
 * Maps filters to their mask lists and names in Options and tracks the active one; choose checks
 * for a running scan before changing anything.
 */
#include "FilterState.h"

#include "DefaultMaskTexts.h"
#include "UiTextTable.h"

namespace kx::settings {

Filter userFilter(int index)
{
    Q_ASSERT(index >= 0 && index < UserFilterCount);
    // Relies on User1..User5 being consecutive: index 2 gives User1 + 2, which is User3.
    return static_cast<Filter>(static_cast<int>(Filter::User1) + index);
}

std::optional<int> userFilterIndex(Filter filter)
{
    const int index = static_cast<int>(filter) - static_cast<int>(Filter::User1);
    // Normal and Extra give negative indices, e.g. Extra is 1 - 2 = -1, and get nothing.
    if (index < 0 || index >= UserFilterCount)
        return std::nullopt;
    return index;
}

FilterState::FilterState(Options &options, std::function<bool()> isScanRunning, QObject *parent)
    : QObject(parent), m_options(options), m_isScanRunning(std::move(isScanRunning))
{
}

const SortedStringList &FilterState::maskList(Filter filter) const
{
    switch (filter) {
    case Filter::Normal:
        return m_options.NormalMaskList;
    case Filter::Extra:
        return m_options.ExtraMaskList;
    default:
        // Only the five user filters reach here, so the optional holds a value.
        return m_options.UserMaskList[*userFilterIndex(filter)];
    }
}

bool FilterState::choose(Filter filter)
{
    // With no scan callback the choice is never refused.
    if (m_isScanRunning && m_isScanRunning())
        return false;
    if (filter == Filter::Extra)
        m_options.ExtraMaskList.fromCommaText(QString::fromLatin1(ExtraMasksText));
    m_active = filter;
    emit filterChosen(filter);
    return true;
}

void FilterState::reset()
{
    m_active = Filter::Normal;
}

QString FilterState::caption(Filter filter) const
{
    switch (filter) {
    case Filter::Normal:
        return uiText(UiTextKey::lng_filter_normal);
    case Filter::Extra:
        return uiText(UiTextKey::lng_filter_extra);
    default:
        return userFilterCaption(m_options.UserFilterName[*userFilterIndex(filter)]);
    }
}

QString FilterState::userFilterCaption(const QString &storedName)
{
    // The settings store's name for a filter that was never named.
    return storedName == QLatin1String("<not set>") ? uiText(UiTextKey::lng_filter_notset) : storedName;
}

bool FilterState::userFilterHasMasks(int index) const
{
    if (index < 0 || index >= UserFilterCount)
        return false;
    return !m_options.UserMaskList[index].toCommaText().isEmpty();
}

void FilterState::setUserFilter(int index, const QString &name, const QString &masksText)
{
    // Out-of-range indices are ignored, without a signal.
    if (index < 0 || index >= UserFilterCount)
        return;
    m_options.UserFilterName[index] = name;
    m_options.UserMaskList[index].fromCommaText(masksText);
    emit userFiltersChanged();
}

} // namespace kx::settings
