// A Qt Quick line and text area in the toolkit's own font, for the desktop tests.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    title: "Qt Quick fields"
    width: 640
    height: 420
    visible: true
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        TextField {
            Layout.fillWidth: true
            Accessible.name: "Subject"
            focus: true
        }
        TextArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.name: "Body"
            wrapMode: TextEdit.Wrap
        }
    }
}
