#pragma once

class QAbstractButton;

namespace tq::shell {

// Alt+letter clicks the button at once, as a mouse click does; Qt's own
// access key animates a press and clicks only 100 ms later.
void clickOnAccessKey(QAbstractButton* button);

} // namespace tq::shell
