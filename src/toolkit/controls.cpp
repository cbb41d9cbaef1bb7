#include "controls.h"

#include <QAction>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tq {

QLabel* namedLabel(const QString& name, bool visible, bool wrap)
{
    auto* l = named(new QLabel, name, visible);
    l->setWordWrap(wrap);
    return l;
}

void useItemFont(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) {
        QFont font = w->font();
        font.setPointSize(12);
        w->setFont(font);
    }
}

QWidget* buildItemLabels(ItemLabels& item)
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    item.number = namedLabel(QStringLiteral("itemNumberLabel"));
    item.dot = namedLabel(QStringLiteral("itemDotLabel"));
    item.dot->setText(QStringLiteral("."));
    item.sentence = namedLabel(QStringLiteral("sentenceLabel"), false, true);
    auto* sentence = new QHBoxLayout;
    sentence->addWidget(item.number);
    sentence->addWidget(item.dot);
    sentence->addWidget(item.sentence, 1);
    grid->addLayout(sentence, 0, 0, 1, 4);

    const char* const letters[] = {"A", "B", "C", "D"};
    for (std::size_t k = 0; k < 4; ++k) {
        item.letters[k] = namedLabel(QStringLiteral("letterLabel") + QLatin1String(letters[k]));
        item.letters[k]->setText(QLatin1String(letters[k]));
        item.fillers[k] = namedLabel(QStringLiteral("fillerLabel") + QLatin1String(letters[k]), false, true);
        const int row = 1 + int(k % 2);
        const int column = int(k / 2) * 2;
        grid->addWidget(item.letters[k], row, column);
        grid->addWidget(item.fillers[k], row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    useItemFont({item.number, item.dot, item.sentence, item.fillers[0], item.fillers[1],
                 item.fillers[2], item.fillers[3]});
    return area;
}

QPushButton* namedButton(const QString& name, bool visible)
{
    auto* b = named(new QPushButton, name, visible);
    b->setAutoDefault(true);
    return b;
}

QMenu* namedSubmenu(QMenu* parent, const QString& name)
{
    QMenu* menu = parent->addMenu(QString());
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* namedItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace tq
