/* Resource numbers of the plug-in module: dialogs, controls, strings, bitmaps and icons.
 *
 * Read by windres (through zlui.rc), by the C++ sources and by the headless toolkit's
 * resource-script reader, so it holds nothing but plain "#define NAME number" lines
 * (plus the include guard and the IDOK/IDCANCEL fallbacks). Every number is fixed by the
 * host interface and by the help table; do not renumber.
 */
#ifndef ZL_RESOURCE_IDS_H
#define ZL_RESOURCE_IDS_H

/* Dialog buttons, as in <winuser.h>; defined here too so that code and tools that do
 * not include the Windows headers see the same values. */
#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif

/* ---- Dialog templates ------------------------------------------------------------- */
#define IDD_OVERLAY_PAGE            109   /* property-sheet page "叠加打印" */
#define IDD_COLOR_PAGE              111   /* property-sheet page "颜色" */
#define IDD_JOB_OPTIONS             113   /* property-sheet page "作业选项" */
#define IDD_COLOR_OTHER             200   /* "其他", opened from the Colour page */
#define IDD_ICC_SETTING             201   /* "ICC 配置文件设置" */
#define IDD_JOB_PIN                 202   /* "作业 PIN" */
#define IDD_OVERLAY_DEFINITION      203   /* "定义叠加打印" */
#define IDD_JOB_ADVANCED            204   /* "高级", opened from the Job Options page */
#define IDD_NOTICE_STAPLE           300   /* warning notice 0 */
#define IDD_NOTICE_JOB_NAME         301   /* warning notice 1 */

/* ---- Controls shared by several templates ------------------------------------------ */
#define IDC_DEFAULTS                10000 /* "默认值(&D)" on 111, 113 and 204 */
#define IDC_PAGE_LOGO               10001 /* owner-drawn logo (bitmap 6052) on 109, 111, 113 */

/* ---- Job Options page (113) -------------------------------------------------------- */
#define IDC_QUALITY_GROUP           1500
#define IDC_QUALITY_PREVIEW         1501  /* owner-drawn, bitmaps 6053..6055 */
#define IDC_QUALITY_FINE            1502  /* quality option 0 */
#define IDC_QUALITY_NORMAL          1503  /* quality option 1 */
#define IDC_QUALITY_FAST            1504  /* quality option 2 */
#define IDC_BLACK_NORMAL_SCREEN     1505
#define IDC_TONER_SAVE              1506
#define IDC_JOB_TYPE_GROUP          1507
#define IDC_JOB_TYPE_NORMAL         1508  /* job type 0 */
#define IDC_JOB_TYPE_PROOF          1509  /* job type 1 */
#define IDC_JOB_TYPE_SECURE         1510  /* job type 2 */
#define IDC_JOB_TYPE_STORE          1511  /* job type 3 */
#define IDC_JOB_PIN_BUTTON          1512
#define IDC_COPIES_LABEL            1513
#define IDC_COPIES_EDIT             1514
#define IDC_COPIES_SPIN             1515
#define IDC_COLLATE                 1518
#define IDC_FINISHING_GROUP         1525
#define IDC_OUTPUT_BIN_LABEL        1526
#define IDC_OUTPUT_BIN              1527
#define IDC_STAPLE_LABEL            1528
#define IDC_STAPLE                  1529
#define IDC_ZOOM_GROUP              1530
#define IDC_ZOOM_EDIT               1532
#define IDC_ZOOM_SPIN               1533
#define IDC_ZOOM_RANGE              1534  /* shows string 7001 */
#define IDC_WATERMARK               1535  /* in the template, destroyed at initialisation */
#define IDC_JOB_ADVANCED_BUTTON     1537

/* ---- Job PIN dialog (202) ---------------------------------------------------------- */
#define IDC_JOB_NAME_GROUP          1004
#define IDC_JOB_NAME_LABEL          1005
#define IDC_JOB_NAME_EDIT           1006
#define IDC_REQUEST_JOB_NAME        1007
#define IDC_PIN_EDIT                1008
#define IDC_PIN_HINT                1009
#define IDC_PIN_LABEL               1010

/* ---- Advanced job dialog (204) ----------------------------------------------------- */
#define IDC_SPECIAL_GROUP           1550
#define IDC_MIRROR                  1551
#define IDC_MIRROR_ICON             1553  /* icon 7001 or 7002 */
#define IDC_JOB_SPOOL               1556
#define IDC_MAINTENANCE             1557

/* ---- Warning notices (300, 301) ---------------------------------------------------- */
#define IDC_NOTICE_TEXT             6001
#define IDC_NOTICE_NOTE             6002  /* 300 only */
#define IDC_NOTICE_TABLE            6003  /* 300 only */
#define IDC_NOTICE_SHOW_AGAIN       6005
#define IDC_NOTICE_ICON             6006  /* icon 7000 */

/* ---- Overlay page (109) ------------------------------------------------------------ */
#define IDC_OVERLAY_OPTION          1050
#define IDC_CURRENT_OVERLAYS_LABEL  1051
#define IDC_CURRENT_OVERLAYS        1052
#define IDC_CURRENT_OVERLAYS_MAX    1053  /* shows string 8012 with 4 */
#define IDC_OVERLAY_ADD             1054
#define IDC_OVERLAY_REMOVE          1055
#define IDC_DEFINED_OVERLAYS_LABEL  1056
#define IDC_DEFINED_OVERLAYS        1057
#define IDC_DEFINED_OVERLAYS_MAX    1058  /* shows string 8012 with 32 */
#define IDC_OVERLAY_NEW             1059
#define IDC_OVERLAY_EDIT            1060
#define IDC_OVERLAY_DELETE          1061

/* ---- Overlay definition dialog (203) ----------------------------------------------- */
#define IDC_OVERLAY_NAME_LABEL      1100
#define IDC_OVERLAY_NAME            1101
#define IDC_PRINT_RANGE_LABEL       1102
#define IDC_PRINT_RANGE             1103
#define IDC_CUSTOM_PAGES_LABEL      1104
#define IDC_CUSTOM_PAGES            1105
#define IDC_CUSTOM_PAGES_HINT       1106
#define IDC_FORM_GROUP              1107
#define IDC_FORM_NAME_LABEL         1108
#define IDC_FORM_NAME               1109
#define IDC_FORM_ADD                1110
#define IDC_FORM_RENAME             1111
#define IDC_FORMS_LABEL             1112
#define IDC_FORMS                   1113
#define IDC_FORM_DELETE             1114

/* ---- Colour page (111) ------------------------------------------------------------- */
#define IDC_COLOR_MODE_GROUP        1200
#define IDC_COLOR_CONTROL_LABEL     1201
#define IDC_COLOR_CONTROL           1202
#define IDC_TARGET_COLOR_LABEL      1210
#define IDC_TARGET_COLOR            1211
#define IDC_TONE_LABEL              1212
#define IDC_TONE                    1213
#define IDC_COLOR_PREVIEW           1214  /* owner-drawn, bitmaps 6050 / 6051 */
#define IDC_COLOR_ADVANCED          1215
#define IDC_BLACK_GROUP             1253
#define IDC_BLACK_AUTO              1254
#define IDC_BLACK_COMPOSITE         1255
#define IDC_BLACK_PURE              1256
#define IDC_COLOR_SETTINGS_GROUP    1260
#define IDC_RENDER_STYLE            1266
#define IDC_USER_SETTINGS           1267
#define IDC_USER_SETTING_LIST       1268
#define IDC_CONVERSION_GROUP        1280
#define IDC_RENDER_DICT             1281
#define IDC_ICC_GROUP               1292
#define IDC_ICC_NAME_LABEL          1293
#define IDC_ICC_COMMENT             1294
#define IDC_ICC_NAME                1295
#define IDC_ICC_NEW                 1296
#define IDC_ICC_EDIT                1297
#define IDC_ICC_DELETE              1298

/* ---- Colour Other dialog (200) ----------------------------------------------------- */
#define IDC_OTHER_GROUP             1300
#define IDC_ALWAYS_PRINTER_HT       1301
#define IDC_OVERPRINT               1302
#define IDC_SEPARATION_LABEL        1303
#define IDC_SEPARATION              1304

/* ---- ICC profile settings dialog (201) --------------------------------------------- */
#define IDC_COMMENT_GROUP           1340
#define IDC_PROFILE_GROUP           1371
#define IDC_INPUT_PROFILE_LABEL     1372
#define IDC_OUTPUT_PROFILE_LABEL    1373
#define IDC_INPUT_BROWSE            1376
#define IDC_OUTPUT_BROWSE           1377
#define IDC_SETTING_NAME_LABEL      1378
#define IDC_SETTING_NAME            1379
#define IDC_INTENT_GROUP            1383
#define IDC_INTENT_PERCEPTUAL       1384  /* intent 0 */
#define IDC_INTENT_SATURATION       1385  /* intent 1 */
#define IDC_INTENT_RELATIVE         1386  /* intent 2 */
#define IDC_INTENT_ABSOLUTE         1387  /* intent 3 */
#define IDC_COMMENT                 1389
#define IDC_INPUT_PROFILE           1390
#define IDC_OUTPUT_PROFILE          1391

/* ---- Bounds of control runs that name no control of their own ----------------------
 * (used with the control-range helpers; no template holds a control with these ids) */
#define IDC_COPIES_RUN_LAST         1517  /* copies run 1513..1517 */
#define IDC_JOB_OPTIONS_RUN_LAST    1541  /* permission run 1500..1541 */
#define IDC_COLOR_MODE0_RUN_FIRST   1250  /* mode-0 run 1250..1279 */
#define IDC_COLOR_MODE0_RUN_LAST    1279

/* ---- String table ------------------------------------------------------------------ */
#define IDS_ZOOM_RANGE              7001  /* "( %d-%d %% )" */
#define IDS_JOB_PIN_ERROR_BASE      7999  /* + 1: wrong PIN, + 2: missing job name */
#define IDS_INVALID_PIN             8000
#define IDS_INVALID_JOB_NAME        8001
#define IDS_OVERLAY_COLUMN_NAME     8010
#define IDS_OVERLAY_COLUMN_PAGES    8011
#define IDS_OVERLAY_MAXIMUM         8012  /* "(最大 %d)" */
#define IDS_PAGE_MODE_BASE          8030  /* + page mode 0..4 */
#define IDS_PAGE_MODE_ALL           8030
#define IDS_PAGE_MODE_FIRST         8031
#define IDS_PAGE_MODE_ODD           8032
#define IDS_PAGE_MODE_EVEN          8033
#define IDS_PAGE_MODE_CUSTOM        8034
#define IDS_NEW_OVERLAY_NAME        8035
#define IDS_GET_INSTALLABLE_OPTIONS 8040
#define IDS_ICC_SETTING_NAME        9101  /* "颜色数据 %d" */
#define IDS_NO_CRD_SELECTED         9103
#define IDS_PROFILE_FILTER          9104
#define IDS_DUPLICATE_OVERLAY_NAME  10020
#define IDS_OVERLAY_WITHOUT_FORMS   10021
#define IDS_CREATE_OVERLAY_NOTE     10022
#define IDS_OVERLAY_NAME_NOT_STORED 10023
#define IDS_INVALID_SETTINGS        10050
#define IDS_CHOOSE_INPUT_PROFILE    20002
#define IDS_CHOOSE_OUTPUT_PROFILE   20003
#define IDS_CRD_FILE_FAILED         20006
#define IDS_CAPTION_INFORMATION     30010

/* ---- Bitmaps (8 bits per pixel, 256-entry colour table) ---------------------------- */
#define IDB_COLOR_PREVIEW           6050  /* 190 x 155 */
#define IDB_GRAY_PREVIEW            6051  /* 190 x 155, greyscale rendering of 6050 */
#define IDB_PAGE_LOGO               6052  /* 140 x 23, magenta transparent */
#define IDB_QUALITY_FINE            6053  /* 180 x 117 */
#define IDB_QUALITY_NORMAL          6054  /* 180 x 117 */
#define IDB_QUALITY_FAST            6055  /* 180 x 117 */

/* ---- Icons (32 x 32 and 16 x 16, 16 colours) --------------------------------------- */
#define IDI_NOTICE                  7000  /* warning notices, control 6006 */
#define IDI_MIRROR_OFF              7001  /* control 1553 while 1551 is unchecked */
#define IDI_MIRROR_ON               7002  /* control 1553 while 1551 is checked */

#endif /* ZL_RESOURCE_IDS_H */
