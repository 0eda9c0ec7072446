// The screens Kelvora composes, by app, with the page type the program knows each by.
// The build renders a thumbnail for every "page: N" listed here (src/app/CMakeLists.txt).
const KELVORA_CATALOGUE = [
  { app: "微信", screens: [
    { page: 1, name: "聊天界面" },
    { page: 2, name: "转账收款" },
    { page: 28, name: "支付成功" },
  ]},
  { app: "QQ", screens: [
    { page: 16, name: "聊天界面" },
    { page: 24, name: "红包详情" },
    { page: 20, name: "红包详情（互动）" },
    { page: 25, name: "红包记录（排行）" },
    { page: 19, name: "红包记录（类型）" },
  ]},
  { app: "支付宝", screens: [
    { page: 17, name: "聊天界面" },
    { page: 3, name: "转账详情（收款）" },
    { page: 4, name: "转账详情（付款）" },
    { page: 18, name: "转账到银行卡" },
    { page: 10, name: "账单详情（收款）" },
    { page: 11, name: "账单详情（付款）" },
    { page: 7, name: "银行卡转账" },
    { page: 15, name: "账单列表" },
    { page: 9, name: "卡包" },
  ]},
  { app: "钱包与来电", screens: [
    { page: 23, name: "银行卡钱包" },
    { page: 26, name: "银行卡钱包（二）" },
    { page: 22, name: "来电界面" },
  ]},
  { app: "其他编辑器（仅状态栏与标题栏）", screens: [
    { page: 5, name: "账户资料：名称、帐号、余额" },
    { page: 6, name: "收入统计：年、月、收入" },
    { page: 8, name: "资产：金额、昨日收益、卡、红包" },
    { page: 12, name: "钱包金额" },
    { page: 13, name: "余额与积分" },
    { page: 14, name: "账户资料（二）：名称、帐号、金额、卡" },
    { page: 27, name: "点赞名单" },
  ]},
];
