# Precompiled headers for the targets whose sources spend most of their compile time in Qt's
# (and GoogleTest's) headers. Only system headers go in, so the header list is the same text
# in every clone and ccache can share the precompiled result between them (see the launcher
# in CMakeLists.txt). KELVORA_PCH=OFF turns them off, e.g. to check that every file includes
# what it uses.
option(KELVORA_PCH "Precompile the Qt headers of the Qt-heavy targets" ON)
# With KELVORA_PCH_SHARED, targets that ask for the same headers share one precompiled header.
option(KELVORA_PCH_SHARED "Share one precompiled header between targets asking for the same headers" ON)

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
  # Targets asking for the same headers share one precompiled header: the first to ask makes
  # it, the rest reuse it. Precompiling costs 10–40 s a target, and their compile options differ
  # only in macros these headers never read (which library a test links, paths of test data).
  # CMake's -Winvalid-pch says so when a compile cannot use the shared header (it would then
  # parse the headers itself: right, but slow).
  if(NOT KELVORA_PCH_SHARED)
    target_precompile_headers(${target} PRIVATE ${headers})
    return()
  endif()
  # Qt Test defines the test target's folders as macros, and a header precompiled under other
  # values is not used: test targets share one only with the tests of their own folder.
  set(key "${headers}")
  if(ARG_TESTS)
    get_target_property(folder ${target} SOURCE_DIR)
    string(APPEND key ";${folder}")
  endif()
  string(MD5 set_id "${key}")
  get_property(owner GLOBAL PROPERTY KELVORA_PCH_OWNER_${set_id})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY KELVORA_PCH_OWNER_${set_id} ${target})
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()
