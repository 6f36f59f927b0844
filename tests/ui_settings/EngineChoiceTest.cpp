// The engine choices as a screen reader hears them: a chosen one clicked again stays chosen
// without a flip, and a status heard again only when it changes.

#include "ui/onboarding/OnboardingSteps.h"
#include "ui/settings/EnginePane.h"

#include "platform/fakes/FakeReduceMotion.h"
#include "platform/system/Clock.h"
#include "ui/design/Animation.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tq {

namespace {
QList<QAccessible::Event> heard;
void listen(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::DescriptionChanged || event->type() == QAccessible::StateChanged)
        heard << event->type();
}

template <class Choice>
void choiceIsHeardOnlyForChanges()
{
    VirtualClock clock;
    FakeReduceMotion reduce{true};
    MotionContext motion{clock, reduce};
    Choice choice(EngineKind::ollama, motion);
    choice.resize(300, 80);
    choice.setSelected(true);
    choice.setStatus(ProviderStatus::ready(QStringLiteral("3 models available")));
    QSignalSpy toggled(&choice, &QAbstractButton::toggled);
    heard.clear();
    QAccessible::installUpdateHandler(listen);
    QTest::mouseClick(&choice, Qt::LeftButton);
    choice.setSelected(true); // the choice coming back
    choice.setStatus(ProviderStatus::ready(QStringLiteral("3 models available")));
    QAccessible::installUpdateHandler(nullptr);
    EXPECT_TRUE(choice.isChecked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_TRUE(heard.isEmpty()) << heard.size() << " events";
}
} // namespace

TEST(EngineChoice, AChosenEngineClickedAgainAndAnUnchangedStatusAreNotHeard)
{
    choiceIsHeardOnlyForChanges<EngineChoiceRow>();
    choiceIsHeardOnlyForChanges<EngineCard>();
}

} // namespace tq
