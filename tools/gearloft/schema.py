# Row formats of the Gearloft configuration tables: (class, key field, copy names, fields).
# Field types: int, double, bool, text, Lang, ilist, slist, dlist.

COPIED = [
    # base, B copy, C copy, map suffix (dic<suffix>, dicB<suffix>, dicC<suffix>), fields
    ("ItemsConfig", "BitemsConfig", "CitemsConfig", "items", "Items",
     "id:int name:Lang icon:text atlas:text quality:int type:int subType:int param:text param2:text param3:text price:text des:Lang effectId:ilist"),
    ("QualityConfig", "BqualityConfig", "CqualityConfig", "quality", "Quality",
     "id:int name:Lang des:text chip:int color:text rate:int tagColor:text selectEffectId:int CollectEffectId:int"),
    ("CarFetterConfig", "BcarFetterConfig", "CcarFetterConfig", "carFetter", "CarFetter",
     "id:int typePreId:int typeRate:int typeName:Lang carId:ilist quality:int"),
    ("CarTypeConfig", "BCarTypeConfig", "CCarTypeConfig", "CarType", "CarType",
     "id:int stallId:int name:Lang des:Lang gainWay:Lang icon:text res:text cornerMark:text output:text chipNotReapt:ilist payEffectId:int"),
    ("CarTypeMappingConfig", "BCarTypeMappingConfig", "CCarTypeMappingConfig", "CarTypeMapping", "CarTypeMapping",
     "id:int versionId:int beforeId:int afterId:int"),
    ("VersionLinkMappingConfig", "BVersionLinkMappingConfig", "CVersionLinkMappingConfig", "VersionLinkMapping", "VersionLinkMapping",
     "versionId:int targetVersionId:int id:text channel:int"),
    ("CarTypeWeightConfig", "BcarTypeWeightConfig", "CcarTypeWeightConfig", "carTypeWeight", "CarTypeWeight",
     "id:int type:int weight:int"),
    ("RankAINameConfig", "BRankAINameConfig", "CRankAINameConfig", "RankAIName", "RankAIName", "id:int name:Lang"),
    ("RankMappingConfig", "BRankMappingConfig", "CRankMappingConfig", "RankMapping", "RankMapping", "key:int value:int"),
    ("RankGoldConfig", "BRankGoldConfig", "CRankGoldConfig", "RankGold", "RankGold", "hour:int bound:ilist"),
    ("RankStockConfig", "BRankStockConfig", "CRankStockConfig", "RankStock", "RankStock", "hour:int bound:ilist"),
    ("RankCarConfig", "BRankCarConfig", "CRankCarConfig", "RankCar", "RankCar", "hour:int bound:ilist"),
    ("GuideConfig", "BGuideConfig", "CGuideConfig", "Guide", "Guide",
     "id:int openArgs1:int guideList:int isFocus:int eGuideType:int openType:int openArgs2:text dialogPos:ilist dialogContent:Lang fingerPos:ilist overType:int overArgs1:text arrowId:ilist"),
    ("DesConfig", "BdesConfig", "CdesConfig", "des", "Des", "uiName:text tittle:Lang des:Lang"),
    ("AppNotifyConfig", "BAppNotifyConfig", "CAppNotifyConfig", "AppNotify", "AppNotify",
     "id:int funId:int priority:int className:text title:Lang des:Lang param:int minLater:int"),
    ("TaskConfig", "BTaskConfig", "CTaskConfig", "Task", "Task",
     "id:int preID:int eTask:int args1:int args2:int args3:text rewardID:int rewardInt:int rewardBigNum:text des:Lang"),
    ("TaskTypeDefineConfig", "BTaskTypeDefineConfig", "CTaskTypeDefineConfig", "TaskTypeDefine", "TaskTypeDefine",
     "id:int statisticsEvent:int"),
    ("AchievementConfig", "BAchievementConfig", "CAchievementConfig", "Achievement", "Achievement",
     "id:int unlockCondition:int next:int type:int finishCondition:text rewardId:int name:text des:text"),
    ("PlayFunctionConfig", "BplayFunctionConfig", "CplayFunctionConfig", "playFunction", "PlayFunction", "id:int rewardPool:ilist"),
    ("RewardConfig", "BrewardConfig", "CrewardConfig", "reward", "Reward",
     "id:int type:int itemId:int weight:int paramMin:int paramMax:int des:text preCondition:int preCarQuality:ilist"),
    ("TreasureConfig", "BTreasureConfig", "CTreasureConfig", "Treasure", "Treasure",
     "id:int rewardId1:int rewardId2:int rewardId3:int"),
    ("SevenDaysInConfig", "BsevenDaysInConfig", "CsevenDaysInConfig", "sevenDaysIn", "SevenDaysIn", "id:int rewardPoolId:ilist"),
    ("DailyTaskConfig", "BdailyTaskConfig", "CdailyTaskConfig", "dailyTask", "DailyTask",
     "id:int unlockCondition:int next:int type:int finishCondition:text rewardId:int name:Lang des:Lang"),
    ("AddupLoginConfig", "BAddupLoginConfig", "CAddupLoginConfig", "AddupLogin", "AddupLogin", "id:int rewardId:ilist isTarget:bool"),
    ("ChannelConfig", "BChannelConfig", "CChannelConfig", "Channel", "Channel",
     "id:int productID:text itemId:int channelId:int price:Lang"),
    ("DayRewardConfig", "BdayRewardConfig", "CdayRewardConfig", "dayReward", "DayReward",
     "id:int title:Lang btnLbl:Lang times:int rewardPoolId:int"),
    ("GoldSupplyConfig", "BGoldSupplyConfig", "CGoldSupplyConfig", "GoldSupply", "GoldSupply",
     "id:int icon:text goldEffectId:int time:int type:int cost:int"),
]

# Order in which the channel step replaces the copied tables (by base class).
APPLY_ORDER = ["AchievementConfig", "AddupLoginConfig", "AppNotifyConfig", "CarTypeMappingConfig", "CarTypeWeightConfig",
               "ChannelConfig", "DailyTaskConfig", "DayRewardConfig", "DesConfig", "GoldSupplyConfig", "GuideConfig",
               "QualityConfig", "RankAINameConfig", "RankCarConfig", "RankGoldConfig", "RankMappingConfig", "RankStockConfig",
               "SevenDaysInConfig", "TreasureConfig", "VersionLinkMappingConfig", "RewardConfig", "CarTypeConfig",
               "PlayFunctionConfig", "CarFetterConfig", "TaskConfig", "TaskTypeDefineConfig", "ItemsConfig"]

PLAIN = [
    ("AudioConfig", "Audio", "id:int VoiceType:int Atype:int Ptype:int StartTime:int EndTime:int Vol:int ResPath:text"),
    ("ColorArtConfig", "ColorArt", "id:text cValue:text cR:int cG:int cB:int cA:int"),
    ("EffectConfig", "Effect", "id:int type:int res:text duration:double"),
    ("ItemPackConfig", "ItemPack", "id:int icon:text quality:int"),
    ("LangImgArtConfig", "LangImgArt", "id:text zh_cn:text zh_tw:text en:text ja:text ko:text"),
    ("LanguageConfig", "Language", "id:text zh_cn:text zh_tw:text en:text ja:text ko:text"),
    ("LargeNumConfig", "LargeNum", "mag:int magName:text"),
    ("ModuleOpenConfig", "ModuleOpen", "moduleId:int LockType:int ShowType:int tipsParam:int openParam:int UINodeId:ilist isPay:bool"),
    ("RebuildConfig", "Rebuild",
     "id:int mapName:Lang rate:int type:int diamond:int limitTime:int productId:text rebuild:int moneyNum:text cup:text unlock:slist des:Lang img:text res:text bigImg:text effectImgName:text sceneEffects:ilist"),
    ("ResearchConfig", "Research", "id:int PreID:int moneyID:int parkingID:int level:int rType:int value:int priceBigNum:text priceInt:int isloop:int"),
    ("ResearchTypeConfig", "ResearchType", "id:int rType:int icon:text des:Lang"),
    ("RewardStyleConfig", "RewardStyle", "count:int rewardItemsRow:int contentRow:int rowSize:int colSize:int itemScale:double fontSize:int"),
    ("SpeedUpConfig", "SpeedUp", "id:int type:ilist"),
    ("StallConfig", "Stall", "id:int time:double cost:text rate:double"),
    ("UIMonitorConfigConfig", "UIMonitorConfig", "id:int nodeId:int offect:dlist scale:dlist tipsEvent:slist hintStyle:text hintType:int monoType:text"),
    ("UINodeConfigConfig", "UINodeConfig", "nodeId:int uiName:text node:text"),
]

# Order of the base maps as the manager declares them.
BASE_ORDER = ["UIMonitorConfig", "ModuleOpen", "LargeNum", "ItemPack", "Items", "UINodeConfig", "Research", "ResearchType",
              "SpeedUp", "Stall", "Rebuild", "Quality", "CarFetter", "CarType", "CarTypeMapping", "VersionLinkMapping",
              "CarTypeWeight", "RankAIName", "RankMapping", "RankGold", "RankCar", "RankStock", "Effect", "Audio", "ColorArt",
              "RewardStyle", "LangImgArt", "Language", "Guide", "Des", "AppNotify", "Task", "TaskTypeDefine", "Achievement",
              "PlayFunction", "Reward", "Treasure", "SevenDaysIn", "DailyTask", "AddupLogin", "Channel", "DayReward", "GoldSupply"]

SETTING = """boxA:text boxP:int boxN1:int boxN2:int portN1:int portN2:int portT:int portT2:int planeT0:int planeT2:int planeT3:int
redPackage:int redPackageAD:int planePoolP:int offlineMultiple:int offlineTime:int Selln0:int Selln1:int Sellnr1:int Selln2:int Sellnr2:int
SellBuffUpper:int SellAddStaffRate:double SellAddManagerRate:double SellAddSellTime:int CarShowA:int CarShowB:int FullPower:int
RedPacketCount:int powerHourAdd:int globalTravel_ft:double globalTravel_fc:int globalTravel_st:double globalTravel_sc:int
globalTravel_et:double globalTravel_ec:int stalllevelUP1:int stalllevelUP2:int stalllevelUP3:int stalllevelUPMax:int
hintPointCarShowN:int StockRate:int StallLevelUpT1:double StallLevelUpT2:double StallCollectMinT:double TipUIAnimaInTime:double
TipUIAnimaOutTime:double TipUIAnimaStayTime:double GuideContextInterval:int CarShowSendBoxN:int CarShowFirstSendBoxN:int
RankGoldOrignal:text RankStockOrignal:text RankCarNumberOrignal:int RankFloatValue:int SellShowTime:int OffLineMaxTime:int
Stall_Gold_FlashOnceTime:double Stall_Gold_FlashTime:double Stall_FlashOnceTime:double Stall_FlashTime:double
CarShow_GiveBoxNumberLimit:int PlanePropellerChangeTime:int TreasureCountDownTime:int TreasureArriveTime:int TreasureCDTime:int
CarMoveOutTime:int ABConfig:int FirstXStallUnLock:int boxAnimInterval:int RePatChipToDiamond:ilist BoxTenDiscount:int
HintPointBubble:int CarShowCD:int CarShowReductCD:int"""


def fields(spec):
    return [tuple(f.split(":")) for f in spec.split()]
