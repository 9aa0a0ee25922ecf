/* Resource numbers of the stand-in support resource library. The numbers 800, 1001,
 * 1002, 1101, 1102, 1100 and 1003 are the ones the plug-in's support page relies on;
 * the text label's id is this library's own choice. Plain #defines only. */
#ifndef ZL_SUPPORT_IDS_H
#define ZL_SUPPORT_IDS_H

#define IDD_SUPPORT_PAGE            800   /* the support page's dialog template */
#define IDC_SUPPORT_PICTURE         1001  /* owner-drawn; the page draws bitmap 1100 framed */
#define IDC_SUPPORT_OPEN            1002  /* push button: opens the support address */
#define IDC_SUPPORT_TEXT            1011  /* short explanatory text */
#define IDC_SUPPORT_LOGO            1101  /* owner-drawn; the page draws bitmap 1003 */

#define IDB_SUPPORT_PICTURE         1100  /* 160 x 120, 8 bpp with colour table */
#define IDB_SUPPORT_LOGO            1003  /* 120 x 23, 8 bpp, magenta transparent */
#define IDI_SUPPORT                 1102  /* the page's tab icon, 32 x 32 and 16 x 16 */

#endif /* ZL_SUPPORT_IDS_H */
