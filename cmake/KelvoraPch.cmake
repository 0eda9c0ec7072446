# Precompiled headers for the targets whose sources spend most of their compile time in Qt's
# (and GoogleTest's) headers. Only system headers go in, so the header list is the same text
# in every clone and ccache can share the precompiled result between them (see the launcher
# in CMakeLists.txt). KELVORA_PCH=OFF turns them off, e.g. to check that every file includes
# what it uses.
option(KELVORA_PCH "Precompile the Qt headers of the Qt-heavy targets" ON)

set(KELVORA_PCH_CORE
  <QByteArray> <QDateTime> <QDir> <QFile> <QHash> <QList> <QObject> <QRect> <QSize> <QString>
  <QStringList> <algorithm> <functional> <memory> <optional> <vector>)
set(KELVORA_PCH_GUI <QColor> <QImage> <QPainter>)
set(KELVORA_PCH_WIDGETS <QAbstractButton> <QApplication> <QLineEdit> <QWidget>)
set(KELVORA_PCH_TESTS <QTemporaryDir> <gmock/gmock.h> <gtest/gtest.h>)

# kelvora_precompile(target [CORE_ONLY] [WIDGETS] [TESTS]): the Qt core and (unless CORE_ONLY)
# GUI headers, plus the widget or the test-framework headers.
function(kelvora_precompile target)
  if(NOT KELVORA_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "CORE_ONLY;WIDGETS;TESTS" "" "" ${ARGN})
  set(headers ${KELVORA_PCH_CORE})
  if(NOT ARG_CORE_ONLY)
    list(APPEND headers ${KELVORA_PCH_GUI})
  endif()
  if(ARG_WIDGETS)
    list(APPEND headers ${KELVORA_PCH_WIDGETS})
  endif()
  if(ARG_TESTS)
    list(APPEND headers ${KELVORA_PCH_TESTS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
