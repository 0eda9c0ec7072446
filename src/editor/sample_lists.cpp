// The texts the sample-data generators pick from. The names are made up; they only have to
// look like ordinary names of people.
#include "editor/sample_lists.h"

namespace kelvora::editor {

const QString& sampleNameList()
{
    static const QString names = QStringLiteral(
        "王建国\r\n李晓明\r\n张伟\r\n刘芳\r\n陈静\r\n杨帆\r\n赵丽娟\r\n黄志强\r\n周婷\r\n吴俊杰\r\n"
        "徐海燕\r\n孙浩\r\n胡雪梅\r\n朱立新\r\n高敏华\r\n林晓峰\r\n何佳怡\r\n郭振华\r\n马玉兰\r\n罗文涛\r\n"
        "梁秀英\r\n宋子轩\r\n郑宏伟\r\n谢雨欣\r\n韩冬梅\r\n唐思远\r\n冯桂芝\r\n于振东\r\n董明辉\r\n萧雅琴\r\n"
        "程凯\r\n曹淑华\r\n袁志鹏\r\n邓丽华\r\n许晨阳\r\n傅红霞\r\n沈家豪\r\n欧阳晓燕\r\n司马文博\r\n"
        "诸葛明远\r\n上官雨萱");
    return names;
}

const QString& sampleDomainList()
{
    static const QString domains =
        QStringLiteral("qq.com\r\n163.com\r\n126.com\r\nsina.com\r\nsohu.com\r\nfoxmail.com\r\n"
                       "aliyun.com\r\n139.com\r\ngmail.com\r\nhotmail.com\r\noutlook.com\r\nyahoo.com");
    return domains;
}

} // namespace kelvora::editor
