-- The suite's database as the reports program uses it, in the SQLite dialect.
--
-- Conventions
--   * Text columns are declared COLLATE NOCASE. The program's own connections redefine NOCASE with
--     SQL Server's comparison rule (case-insensitive, accent-sensitive, trailing blanks ignored);
--     any other SQLite tool sees SQLite's ASCII NOCASE. Indexes are kept on code columns that hold
--     plain ASCII without trailing blanks, so both orders agree on them.
--   * Dates are DATETIME columns holding ISO text: 'YYYY-MM-DD' at midnight, else
--     'YYYY-MM-DD HH:MM:SS'. Text order is time order.
--   * Money is MONEY (four decimals) or DECIMAL(p,s); exchange rates and indexes DECIMAL.
--   * Truth values the program reads as Booleans are BIT (0/1); flags it compares with numbers in
--     statements (DADA_DE_BAJA = 0, VERPROFORMA = 1) are SMALLINT.
--   * Numeric codes of business units, cost centres, currencies, cash registers and warehouses are
--     stored right-aligned in four characters ('   1'), the form in which the program writes them
--     into statements; other codes (voucher types 'FC', letters 'A', sub-journals 'VE') as written.
--   * Account codes are digit strings built level by level with the widths of the configuration
--     keys DIGITOS_CAPITULO ... DIGITOS_SUBCUENTA; the parent of an account at a level is its code
--     cut to that level's cumulative length.
--   * Keys the program reads back after an insert are INTEGER PRIMARY KEY AUTOINCREMENT.
--   * Names holding blanks or a hyphen are written in brackets, as the program writes them.
--
-- Statements in this file end with ';' at the end of a line; trigger bodies run from BEGIN to the
-- line 'END;'. Load it with the sqlite3 tool or sqlite3_exec, which take the whole file at once.
--
-- Restricted views (SS_<name>): a user who is not an administrator reads them in place of the
-- table or view they are named after. Rule: such a user does not see what is marked confidential
-- (CONFIDENCIAL = 1): confidential accounts, the journal lines and daily totals of those accounts,
-- confidential warehouses, article families and cash registers. Rows whose flag is 0 or NULL are
-- visible. Whether the journal view applies at all is the program's decision (configuration key
-- SS_CONFIDENCIALIDAD).
--
-- Stored procedures. The trial balance and balance sheet reports are fed on SQL Server by the
-- procedures RP_HV743_2_BYSTORE and RP_HV743_2_BYSTORE_SPROF (@FECHAD, @FECHAH, @WHERE, @APERTURA),
-- rp_hv743_2cc (@FECHAD, @FECHAH, @WHERE; journal lines joined to MV_ASIENTOSCCOSTO) and
-- RP_HV746_2_BYSTORE (@FECHAD, @FECHAH, @TDIGITOS, @WHERE). Each sums the journal lines that are not
-- summary entries (ESRESUMEN = 0) dated from @FECHAD to @FECHAH, joined to MA_CUENTAS on the
-- account, under the extra condition text @WHERE (columns CODIGO, UNEGOCIO, TC, ESCIERRE,
-- MA_CUENTAS.TIPOVISTA, MV_ASIENTOSCCOSTO.CCOSTO); @TDIGITOS cuts the account codes to a level
-- length. SQLite has no procedures: the report runtime stands each one in with a parameterised
-- query over these tables.

PRAGMA foreign_keys = OFF;

------------------------------------------------------------------------------------------------
-- Configuration, users, permissions and logs
------------------------------------------------------------------------------------------------

-- Key/value settings. CLAVE is stored trimmed and in capitals by the writer; keys match without
-- regard to case.
CREATE TABLE TA_CONFIGURACION (
    CLAVE            VARCHAR(100) COLLATE NOCASE NOT NULL PRIMARY KEY,
    VALOR            VARCHAR(255) COLLATE NOCASE,
    ValorAux         TEXT COLLATE NOCASE,
    Grupo            VARCHAR(50) COLLATE NOCASE,
    PoliticaNegocio  BIT DEFAULT 0
);

-- Application users. Administrador and ADMINCENTRAL are read as numbers ("1" is an administrator),
-- VerProforma as a truth text and compared with 1 in statements, so all three are SMALLINT.
-- UNegocio is the user's business unit. The mail columns override the configuration's mail
-- account for this user; email_Password holds the stored (encrypted) form, never clear text.
CREATE TABLE TA_USUARIOS (
    NOMBRE           VARCHAR(30) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    Administrador    SMALLINT DEFAULT 0,
    ADMINCENTRAL     SMALLINT DEFAULT 0,
    VerProforma      SMALLINT DEFAULT 0,
    UNegocio         CHAR(4) COLLATE NOCASE,
    eMail_Server     VARCHAR(20) COLLATE NOCASE,
    email_usuario    VARCHAR(100) COLLATE NOCASE,
    email_Password   VARCHAR(255) COLLATE NOCASE,
    Email_Nombre     VARCHAR(100) COLLATE NOCASE,
    email_ServerOtro VARCHAR(100) COLLATE NOCASE,
    email_de         VARCHAR(100) COLLATE NOCASE
);

-- Menu entries: Proceso lists the program files the entry covers (matched with LIKE '%name%').
CREATE TABLE TA_MENU (
    Clave            VARCHAR(20) COLLATE NOCASE NOT NULL PRIMARY KEY,
    Nombre           VARCHAR(100) COLLATE NOCASE,
    Proceso          VARCHAR(255) COLLATE NOCASE
);

-- Tasks (menu entries) granted to each application user.
CREATE TABLE TA_TAREAS (
    USUARIO          VARCHAR(30) COLLATE NOCASE NOT NULL,
    TAREA            VARCHAR(20) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (USUARIO, TAREA)
);

-- Access log, one row per opened dialog; id is read back after the insert. Ingreso and EGRESO are
-- written as "dd/mm/yy hh:mm" values and kept as dates.
CREATE TABLE CONTROL_ACCESO (
    id               INTEGER PRIMARY KEY AUTOINCREMENT,
    Maquina          VARCHAR(100) COLLATE NOCASE,
    Usuario          VARCHAR(100) COLLATE NOCASE,
    Formulario       VARCHAR(255) COLLATE NOCASE,
    Tarea            VARCHAR(100) COLLATE NOCASE,
    Ingreso          DATETIME,
    EGRESO           DATETIME,
    NombreUsuario    VARCHAR(100) COLLATE NOCASE
);

-- Failed statement batches of the field-by-field writers.
CREATE TABLE AUX_ERR (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    Proceso          VARCHAR(100) COLLATE NOCASE,
    fecha            DATETIME,
    Error            INTEGER,
    Descripcion      VARCHAR(250) COLLATE NOCASE,
    Sql              TEXT COLLATE NOCASE,
    PC               VARCHAR(100) COLLATE NOCASE,
    Usuario          VARCHAR(100) COLLATE NOCASE
);

-- Classifications whose colour (a Windows colour number as decimal text) styles the HTML mails.
CREATE TABLE ta_clasificaciones (
    Codigo           VARCHAR(10) COLLATE NOCASE NOT NULL PRIMARY KEY,
    Descripcion      VARCHAR(60) COLLATE NOCASE,
    Color            VARCHAR(20) COLLATE NOCASE
);

-- Report file per document name ("FC-A", "STK5", ...) or per station ("HOST|user|FC-A"), one file
-- per copy.
CREATE TABLE TA_REPORTES (
    NOMBRE           VARCHAR(255) COLLATE NOCASE NOT NULL PRIMARY KEY,
    Archivo          VARCHAR(255) COLLATE NOCASE,
    Archivo2         VARCHAR(255) COLLATE NOCASE,
    Archivo3         VARCHAR(255) COLLATE NOCASE,
    Archivo4         VARCHAR(255) COLLATE NOCASE
);

-- Printer settings per document type, letter and station (USUARIO NULL: every station).
-- CantCopias and CantLineas are read as the number their text begins with, so they are text.
CREATE TABLE TA_CONFIG_IMP_CPTE (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    TC               VARCHAR(4) COLLATE NOCASE NOT NULL,
    LETRA            CHAR(1) COLLATE NOCASE NOT NULL,
    USUARIO          VARCHAR(100) COLLATE NOCASE,
    impresora        VARCHAR(255) COLLATE NOCASE,
    CantCopias       VARCHAR(10) COLLATE NOCASE,
    CantLineas       VARCHAR(10) COLLATE NOCASE,
    DestinoDefault   VARCHAR(50) COLLATE NOCASE
);

------------------------------------------------------------------------------------------------
-- Chart of accounts and fiscal years
------------------------------------------------------------------------------------------------

-- Accounts. Titulo: heading account (takes no postings). DADA_DE_BAJA and BLOQUEO are 0/1 numbers.
-- BIENES = 1 marks fixed-asset accounts, whose accumulated-depreciation and depreciation-expense
-- accounts are CODIGO_DEPREC_ACUMULADA and CODIGO_DEPREC_EJERCICIO. AJUSTE = 1: restated by the
-- adjustment indexes. TIPOVISTA groups accounts by what they stand for: 'CL' customers,
-- 'PR' suppliers, 'BC' banks, 'PE' staff, 'MT' mutual societies, 'BN' fixed assets.
-- MedioDePago is the payment medium of the account: 'EF' cash, 'CH' cheque, 'DB' bank debit or
-- transfer, 'TJ' card, 'DC' current-account document, 'RI' VAT, 'RG' income-tax, 'RB' gross-income
-- and 'RO' other withholdings. CONFIDENCIAL = 1 hides the account from restricted users.
CREATE TABLE MA_CUENTAS (
    CODIGO                  VARCHAR(15) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION             VARCHAR(60) COLLATE NOCASE,
    CodigoOpcional          VARCHAR(15) COLLATE NOCASE,
    Titulo                  BIT DEFAULT 0,
    DADA_DE_BAJA            SMALLINT DEFAULT 0,
    BLOQUEO                 SMALLINT DEFAULT 0,
    BIENES                  SMALLINT DEFAULT 0,
    AJUSTE                  SMALLINT DEFAULT 0,
    TIPOVISTA               VARCHAR(2) COLLATE NOCASE,
    MedioDePago             VARCHAR(2) COLLATE NOCASE,
    CODIGO_DEPREC_ACUMULADA VARCHAR(15) COLLATE NOCASE,
    CODIGO_DEPREC_EJERCICIO VARCHAR(15) COLLATE NOCASE,
    MONEDA                  CHAR(4) COLLATE NOCASE DEFAULT '   1',
    CONFIDENCIAL            SMALLINT DEFAULT 0
);
CREATE INDEX IX_MA_CUENTAS_OPCIONAL ON MA_CUENTAS (CodigoOpcional);

-- Additional data of an account (customers and suppliers): its mail addresses (several separated
-- by ';'), tax number and address.
CREATE TABLE MA_CUENTASADIC (
    Codigo           VARCHAR(15) COLLATE NOCASE NOT NULL PRIMARY KEY,
    RazonSocial      VARCHAR(100) COLLATE NOCASE,
    Cuit             VARCHAR(13) COLLATE NOCASE,
    CondicionIva     CHAR(4) COLLATE NOCASE,
    Direccion        VARCHAR(100) COLLATE NOCASE,
    Localidad        VARCHAR(60) COLLATE NOCASE,
    Provincia        VARCHAR(60) COLLATE NOCASE,
    CodigoPostal     VARCHAR(10) COLLATE NOCASE,
    Telefono         VARCHAR(40) COLLATE NOCASE,
    fax              VARCHAR(40) COLLATE NOCASE,
    mail             VARCHAR(255) COLLATE NOCASE
);

-- Fiscal years. Cerrado: books closed; Cancelacion: result accounts cancelled; Cierre: closing
-- entry made.
CREATE TABLE MV_EJERCICIOS (
    PERIODO          SMALLINT NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    [FECHA DESDE]    DATETIME,
    [FECHA HASTA]    DATETIME,
    Cerrado          BIT DEFAULT 0,
    Cancelacion      BIT DEFAULT 0,
    Cierre           BIT DEFAULT 0
);

-- Cost centres and the link of journal lines to them.
CREATE TABLE TA_CCOSTO (
    CODIGO           CHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE
);

------------------------------------------------------------------------------------------------
-- Journal
------------------------------------------------------------------------------------------------

-- Journal lines. An entry is PERIODO + MES_OPERATIVO + [NUMERO ASIENTO] within its register
-- TIPO_REG: a sub-journal code, or, outside the sub-journals, '' (manual entries) or 'ÿRS'
-- (U+00FF followed by RS: the monthly summary entries of the sub-journals, whose voucher type TC is
-- 'ÿRS' as well). Both markings share the numbering of the general journal.
-- Kinds of entry: ESRESUMEN = 1 summary of a sub-journal (left out of every balance, since its
-- sub-journal lines carry the same amounts); ES_SALDO_APERTURA = 1 opening entry; ESCIERRE = 1
-- closing entries (results cancelled into the year's result, then the balance sheet closed);
-- EsAjuste = 1 inflation-adjustment entry, Ajuste_Hasta the month it adjusts to ('mm/yyyy').
-- Pro-forma entries are those of the voucher types FP, NCFP, NDFP, CBFP, FPC, NCCP and PGFP.
-- PERIODO is kept numeric (the suite stores the period number as text) so that the program's
-- comparisons with number literals (PERIODO <= 5) order as SQL Server's conversion does; quoted
-- periods ('5') still match through SQLite's numeric affinity.
-- IMPORTE is always in local currency; MONEDA/COTIZACION give the currency the line was made in.
-- The voucher of the line is TC + SUCURSAL + NUMERO + LETRA; CABCUENTA and CABIMPORTE are the
-- voucher's head account (customer or supplier) and total. The cheque, bank and card columns
-- describe payment lines of receipts.
CREATE TABLE MV_ASIENTOS (
    ID                      INTEGER PRIMARY KEY AUTOINCREMENT,
    PERIODO                 SMALLINT NOT NULL,
    MES_OPERATIVO           SMALLINT NOT NULL,
    [NUMERO ASIENTO]        INTEGER NOT NULL,
    TIPO_REG                VARCHAR(4) COLLATE NOCASE DEFAULT '',
    FECHA                   DATETIME NOT NULL,
    CUENTA                  VARCHAR(15) COLLATE NOCASE NOT NULL,
    [DEBE-HABER]            CHAR(1) COLLATE NOCASE NOT NULL,
    IMPORTE                 MONEY NOT NULL DEFAULT 0,
    DETALLE                 VARCHAR(255) COLLATE NOCASE,
    TC                      VARCHAR(4) COLLATE NOCASE,
    SUCURSAL                CHAR(4) COLLATE NOCASE,
    NUMERO                  CHAR(8) COLLATE NOCASE,
    LETRA                   CHAR(1) COLLATE NOCASE,
    CABCUENTA               VARCHAR(15) COLLATE NOCASE,
    CABIMPORTE              MONEY,
    FECHASUBDIARIO          DATETIME,
    UNEGOCIO                CHAR(4) COLLATE NOCASE DEFAULT '   1',
    MONEDA                  CHAR(4) COLLATE NOCASE DEFAULT '   1',
    COTIZACION              DECIMAL(18,6) DEFAULT 1,
    ESRESUMEN               SMALLINT NOT NULL DEFAULT 0,
    ESCIERRE                SMALLINT NOT NULL DEFAULT 0,
    ES_SALDO_APERTURA       SMALLINT NOT NULL DEFAULT 0,
    EsAjuste                SMALLINT NOT NULL DEFAULT 0,
    Ajuste_Hasta            VARCHAR(7) COLLATE NOCASE,
    ChPropio                BIT,
    NROCOMPROBANTEBANCARIO  VARCHAR(20) COLLATE NOCASE,
    IdBanco                 VARCHAR(4) COLLATE NOCASE,
    vencimiento             DATETIME,
    tj_observaciones        VARCHAR(255) COLLATE NOCASE,
    TJ_NroCupon             VARCHAR(20) COLLATE NOCASE,
    TJ_NroSocio             VARCHAR(20) COLLATE NOCASE,
    TJ_cuotas               SMALLINT,
    -- On the addressee's line of a payment: the gross-income, income-tax and VAT withholdings made
    -- (the withholding certificates are issued for them).
    LIVA_Ret_IBtos          MONEY DEFAULT 0,
    LIVA_Ret_Ganancias      MONEY DEFAULT 0,
    LIVA_Ret_Perc           MONEY DEFAULT 0
);
CREATE INDEX IX_MV_ASIENTOS_ASIENTO ON MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO]);
CREATE INDEX IX_MV_ASIENTOS_MES ON MV_ASIENTOS (MES_OPERATIVO, [NUMERO ASIENTO]);
-- The balances add the journal up per account through this one covering index (account, date,
-- side, amount, summary mark, and the columns their options filter on), never reading the table;
-- the ledger reads its lines in the same order. The program adds it to a file made without it.
CREATE INDEX IX_MV_ASIENTOS_SALDOS ON MV_ASIENTOS (CUENTA, FECHA, [DEBE-HABER], IMPORTE, ESRESUMEN, TC, ESCIERRE,
                                                   UNEGOCIO);
CREATE INDEX IX_MV_ASIENTOS_FECHA ON MV_ASIENTOS (FECHA);
CREATE INDEX IX_MV_ASIENTOS_CPTE ON MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA);

-- Cost-centre split of journal lines (IDASIENTO is the line's ID); the amounts of a line's rows add
-- up to the line's amount.
CREATE TABLE MV_ASIENTOSCCOSTO (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    IDASIENTO        INTEGER NOT NULL,
    PERIODO          SMALLINT,
    MES_OPERATIVO    SMALLINT,
    [NUMERO ASIENTO] INTEGER,
    TIPO_REG         VARCHAR(4) COLLATE NOCASE,
    CUENTA           VARCHAR(15) COLLATE NOCASE,
    [DEBE-HABER]     CHAR(1) COLLATE NOCASE,
    CCOSTO           CHAR(4) COLLATE NOCASE NOT NULL,
    PORCENTAJE       DECIMAL(7,4),
    IMPORTE          MONEY
);
CREATE INDEX IX_MV_ASIENTOSCCOSTO_LINEA ON MV_ASIENTOSCCOSTO (IDASIENTO);

-- Sub-journals and the voucher types posted through each.
CREATE TABLE MA_SUBDIARIOS (
    CODIGO           VARCHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE
);

CREATE TABLE MA_SUBDIARIOSCOMPROBANTES (
    SUBDIARIO        VARCHAR(4) COLLATE NOCASE NOT NULL,
    TC               VARCHAR(4) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (SUBDIARIO, TC)
);

-- One row per summary entry of a sub-journal: ID is the summary's entry number in the month of
-- Fecha_Desde; the summary covers the postings dated Fecha_Desde to Fecha_Hasta. Anulado: reversed.
CREATE TABLE MV_CONTROL_AS_RES (
    SUBDIARIO        VARCHAR(4) COLLATE NOCASE NOT NULL,
    PERIODO          SMALLINT NOT NULL,
    ID               INTEGER NOT NULL,
    Fecha_Desde      DATETIME,
    Fecha_Hasta      DATETIME,
    Anulado          BIT DEFAULT 0,
    PRIMARY KEY (SUBDIARIO, PERIODO, Fecha_Desde, ID)
);

-- Titles of the copy books of the legal registers.
CREATE TABLE TA_TITCOPIADORES (
    CODIGO           VARCHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(100) COLLATE NOCASE
);

-- Daily totals per account (and per account and cost centre) of the lines that are not summary
-- entries.
CREATE VIEW AC_CUENTASDIARIO AS
SELECT A.CUENTA AS CUENTA, A.FECHA AS FECHA, A.PERIODO AS PERIODO, A.UNEGOCIO AS UNEGOCIO,
       SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE 0 END) AS DEBE,
       SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN 0 ELSE A.IMPORTE END) AS HABER
  FROM MV_ASIENTOS A
 WHERE A.ESRESUMEN = 0
 GROUP BY A.CUENTA, A.FECHA, A.PERIODO, A.UNEGOCIO;

CREATE VIEW AC_CUENTASDIARIO_CCOSTO AS
SELECT A.CUENTA AS CUENTA, A.FECHA AS FECHA, A.PERIODO AS PERIODO, C.CCOSTO AS CCOSTO,
       SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN C.IMPORTE ELSE 0 END) AS DEBE,
       SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN 0 ELSE C.IMPORTE END) AS HABER
  FROM MV_ASIENTOS A
  JOIN MV_ASIENTOSCCOSTO C ON C.IDASIENTO = A.ID
 WHERE A.ESRESUMEN = 0
 GROUP BY A.CUENTA, A.FECHA, A.PERIODO, C.CCOSTO;

-- Balances per account, day and business unit, for the trial balance reports. The voucher type
-- and the closing and opening marks stay in the rows so that a report can leave pro-forma vouchers
-- or closing entries out.
CREATE VIEW ve_saldosctafh AS
SELECT A.CUENTA AS codigo, C.DESCRIPCION AS descripcion, A.FECHA AS fecha,
       A.UNEGOCIO AS UnidadNegocio, A.PERIODO AS periodo, A.TC AS tc, A.ESCIERRE AS escierre,
       A.ES_SALDO_APERTURA AS apertura,
       SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE 0 END) AS debe,
       SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN 0 ELSE A.IMPORTE END) AS haber,
       SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE -A.IMPORTE END) AS saldo
  FROM MV_ASIENTOS A
  LEFT JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA
 WHERE A.ESRESUMEN = 0
 GROUP BY A.CUENTA, C.DESCRIPCION, A.FECHA, A.UNEGOCIO, A.PERIODO, A.TC, A.ESCIERRE,
          A.ES_SALDO_APERTURA;

-- The same per account, day and business unit, with the balance accumulated up to each day.
CREATE VIEW ve_saldosctafhAcum AS
SELECT codigo, descripcion, fecha, UnidadNegocio, debe, haber, saldo,
       SUM(saldo) OVER (PARTITION BY codigo, UnidadNegocio ORDER BY fecha
                        ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS saldoacumulado
  FROM (SELECT A.CUENTA AS codigo, C.DESCRIPCION AS descripcion, A.FECHA AS fecha,
               A.UNEGOCIO AS UnidadNegocio,
               SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE 0 END) AS debe,
               SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN 0 ELSE A.IMPORTE END) AS haber,
               SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE -A.IMPORTE END) AS saldo
          FROM MV_ASIENTOS A
          LEFT JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA
         WHERE A.ESRESUMEN = 0
         GROUP BY A.CUENTA, C.DESCRIPCION, A.FECHA, A.UNEGOCIO);

------------------------------------------------------------------------------------------------
-- Currencies, exchange rates and adjustment indexes
------------------------------------------------------------------------------------------------

-- Currencies; the currency number of the reports is the position in CODIGO order ('   1' pesos).
CREATE TABLE TA_MONEDAS (
    CODIGO           CHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    SIMBOLO          VARCHAR(5) COLLATE NOCASE,
    CODIGOAFIP       VARCHAR(3) COLLATE NOCASE
);

-- Exchange rates: one row per quotation, one column per currency named MONEDA + the trimmed
-- currency code (pesos per unit; MONEDA1 is 1). The latest row of a day (highest ID) holds.
CREATE TABLE TA_COTIZACION (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    FECHA_HORA       DATETIME NOT NULL,
    MONEDA1          DECIMAL(18,6) DEFAULT 1,
    MONEDA2          DECIMAL(18,6),
    MONEDA3          DECIMAL(18,6),
    MONEDA4          DECIMAL(18,6),
    MONEDA5          DECIMAL(18,6)
);
CREATE INDEX IX_TA_COTIZACION_FECHA ON TA_COTIZACION (FECHA_HORA);

-- Inflation-adjustment indexes, one row per year and month, up to four series (their titles are
-- the configuration keys NOMBRE_INDICE1 ... NOMBRE_INDICE4).
CREATE TABLE MA_INDAJUSTE (
    ANIO             SMALLINT NOT NULL,
    MES              SMALLINT NOT NULL,
    INDICE1          DECIMAL(18,4),
    INDICE2          DECIMAL(18,4),
    INDICE3          DECIMAL(18,4),
    INDICE4          DECIMAL(18,4),
    PRIMARY KEY (ANIO, MES)
);

------------------------------------------------------------------------------------------------
-- Business units, voucher types and voucher books
------------------------------------------------------------------------------------------------

-- Business units: PDV is the unit's point of sale (the first four characters of its vouchers),
-- RUTA_REPORTE its own report folder, USAEFC whether it prints electronic forms.
CREATE TABLE TA_UNIDADNEGOCIO (
    CODIGO           CHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    RAZON_SOCIAL     VARCHAR(100) COLLATE NOCASE,
    CUIT             VARCHAR(13) COLLATE NOCASE,
    PDV              CHAR(4) COLLATE NOCASE,
    DIRECCION        VARCHAR(100) COLLATE NOCASE,
    LOCALIDAD        VARCHAR(60) COLLATE NOCASE,
    RUTA_REPORTE     VARCHAR(255) COLLATE NOCASE,
    USAEFC           BIT DEFAULT 0
);

CREATE VIEW V_TA_UNIDADNEGOCIO AS
SELECT CODIGO, DESCRIPCION, RAZON_SOCIAL, CUIT, PDV, DIRECCION, LOCALIDAD, RUTA_REPORTE, USAEFC
  FROM TA_UNIDADNEGOCIO;

-- VAT conditions (AFIP codes: 1 responsable inscripto, 4 exento, 5 consumidor final,
-- 6 monotributo).
CREATE TABLE TA_CONDIVA (
    CODIGO           CHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE
);

-- Voucher types. SISTEMA: the part of the suite the type belongs to ('VENTAS', 'COMPRAS',
-- 'TESORERIA', 'CONTABLE', 'STOCK', 'SERVICIOS'). Letras: the letters the type uses; per letter X
-- of "ABCXEMR" the last number used and the type's own number range.
-- ModificaNumeracion false: a duplicate number is offered the next one.
CREATE TABLE TA_COMPROBANTES (
    CODIGO              VARCHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION         VARCHAR(60) COLLATE NOCASE,
    SISTEMA             VARCHAR(20) COLLATE NOCASE,
    ModificaNumeracion  BIT DEFAULT 1,
    Letras              VARCHAR(7) COLLATE NOCASE,
    A_ULTIMO_NRO INTEGER DEFAULT 0, A_NRO_DESDE INTEGER DEFAULT 0, A_NRO_HASTA INTEGER DEFAULT 0,
    B_ULTIMO_NRO INTEGER DEFAULT 0, B_NRO_DESDE INTEGER DEFAULT 0, B_NRO_HASTA INTEGER DEFAULT 0,
    C_ULTIMO_NRO INTEGER DEFAULT 0, C_NRO_DESDE INTEGER DEFAULT 0, C_NRO_HASTA INTEGER DEFAULT 0,
    X_ULTIMO_NRO INTEGER DEFAULT 0, X_NRO_DESDE INTEGER DEFAULT 0, X_NRO_HASTA INTEGER DEFAULT 0,
    E_ULTIMO_NRO INTEGER DEFAULT 0, E_NRO_DESDE INTEGER DEFAULT 0, E_NRO_HASTA INTEGER DEFAULT 0,
    M_ULTIMO_NRO INTEGER DEFAULT 0, M_NRO_DESDE INTEGER DEFAULT 0, M_NRO_HASTA INTEGER DEFAULT 0,
    R_ULTIMO_NRO INTEGER DEFAULT 0, R_NRO_DESDE INTEGER DEFAULT 0, R_NRO_HASTA INTEGER DEFAULT 0
);

-- Voucher books of a type per business unit: per letter the default branch and the last number.
CREATE TABLE TA_TALONARIOS (
    CODIGO           VARCHAR(4) COLLATE NOCASE NOT NULL,
    UNEGOCIO         CHAR(4) COLLATE NOCASE NOT NULL,
    TALONARIO        SMALLINT NOT NULL,
    A_SUC_DEFAULT INTEGER, A_ULTIMO_NRO INTEGER DEFAULT 0,
    B_SUC_DEFAULT INTEGER, B_ULTIMO_NRO INTEGER DEFAULT 0,
    C_SUC_DEFAULT INTEGER, C_ULTIMO_NRO INTEGER DEFAULT 0,
    X_SUC_DEFAULT INTEGER, X_ULTIMO_NRO INTEGER DEFAULT 0,
    E_SUC_DEFAULT INTEGER, E_ULTIMO_NRO INTEGER DEFAULT 0,
    M_SUC_DEFAULT INTEGER, M_ULTIMO_NRO INTEGER DEFAULT 0,
    R_SUC_DEFAULT INTEGER, R_ULTIMO_NRO INTEGER DEFAULT 0,
    PRIMARY KEY (CODIGO, UNEGOCIO, TALONARIO)
);

-- Voucher types with their books: one row per book, or one row with an empty book for a type
-- that has none.
CREATE VIEW V_TA_CPTE AS
SELECT T.CODIGO AS CODIGO, T.DESCRIPCION AS DESCRIPCION, T.SISTEMA AS SISTEMA,
       T.ModificaNumeracion AS ModificaNumeracion, T.Letras AS Letras,
       B.UNEGOCIO AS UNEGOCIO, B.TALONARIO AS TALONARIO,
       B.A_SUC_DEFAULT AS A_SUC_DEFAULT, B.A_ULTIMO_NRO AS A_ULTIMO_NRO,
       B.B_SUC_DEFAULT AS B_SUC_DEFAULT, B.B_ULTIMO_NRO AS B_ULTIMO_NRO,
       B.C_SUC_DEFAULT AS C_SUC_DEFAULT, B.C_ULTIMO_NRO AS C_ULTIMO_NRO,
       B.X_SUC_DEFAULT AS X_SUC_DEFAULT, B.X_ULTIMO_NRO AS X_ULTIMO_NRO,
       B.E_SUC_DEFAULT AS E_SUC_DEFAULT, B.E_ULTIMO_NRO AS E_ULTIMO_NRO,
       B.M_SUC_DEFAULT AS M_SUC_DEFAULT, B.M_ULTIMO_NRO AS M_ULTIMO_NRO,
       B.R_SUC_DEFAULT AS R_SUC_DEFAULT, B.R_ULTIMO_NRO AS R_ULTIMO_NRO
  FROM TA_COMPROBANTES T
  LEFT JOIN TA_TALONARIOS B ON B.CODIGO = T.CODIGO;

-- Voucher types for selection lists, one row per type.
CREATE VIEW VT_TA_CPTE AS
SELECT CODIGO, DESCRIPCION, SISTEMA FROM TA_COMPROBANTES;

-- Accounts of the withholding and discount concepts of collections (CB_), payments (PG_) and the
-- common fallbacks (CFI_). The first row counts.
CREATE TABLE TA_CUENTASIVA (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    CB_RETIVA        VARCHAR(15) COLLATE NOCASE,
    CB_RETIB         VARCHAR(15) COLLATE NOCASE,
    CB_RETGAN        VARCHAR(15) COLLATE NOCASE,
    CB_DESCUENTO     VARCHAR(15) COLLATE NOCASE,
    PG_RETIVA        VARCHAR(15) COLLATE NOCASE,
    PG_RETIB         VARCHAR(15) COLLATE NOCASE,
    PG_RETGAN        VARCHAR(15) COLLATE NOCASE,
    PG_DESCUENTO     VARCHAR(15) COLLATE NOCASE,
    CFI_RETPERC      VARCHAR(15) COLLATE NOCASE,
    CFI_RETIBTOS     VARCHAR(15) COLLATE NOCASE,
    CFI_RETIGAN      VARCHAR(15) COLLATE NOCASE
);

------------------------------------------------------------------------------------------------
-- Customers, suppliers, contacts and the tables of the trading side
------------------------------------------------------------------------------------------------

-- Customers and suppliers are accounts of the chart (TIPOVISTA 'CL' / 'PR') with their
-- additional data.
CREATE VIEW VT_CLIENTES AS
SELECT C.CODIGO AS Codigo, C.DESCRIPCION AS Descripcion, D.RazonSocial AS RazonSocial,
       D.Cuit AS Cuit, D.CondicionIva AS CondicionIva, D.Direccion AS Direccion,
       D.Localidad AS Localidad, D.Provincia AS Provincia, D.Telefono AS Telefono, D.fax AS fax,
       D.mail AS mail, C.DADA_DE_BAJA AS Dada_De_Baja
  FROM MA_CUENTAS C
  LEFT JOIN MA_CUENTASADIC D ON D.Codigo = C.CODIGO
 WHERE C.TIPOVISTA = 'CL' AND C.Titulo = 0;

CREATE VIEW VT_PROVEEDORES AS
SELECT C.CODIGO AS Codigo, C.DESCRIPCION AS Descripcion, D.RazonSocial AS RazonSocial,
       D.Cuit AS Cuit, D.CondicionIva AS CondicionIva, D.Direccion AS Direccion,
       D.Localidad AS Localidad, D.Provincia AS Provincia, D.Telefono AS Telefono, D.fax AS fax,
       D.mail AS mail, C.DADA_DE_BAJA AS Dada_De_Baja
  FROM MA_CUENTAS C
  LEFT JOIN MA_CUENTASADIC D ON D.Codigo = C.CODIGO
 WHERE C.TIPOVISTA = 'PR' AND C.Titulo = 0;

-- Contact book. CuentaRel is the account the contact belongs to; the flags choose the documents
-- mailed to the contact (mailPGCB payments and collections, MAILOT work orders, MAILOC purchase
-- orders). IdContacto is given by the database.
CREATE TABLE MA_CONTACTOS (
    IdContacto       INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre_y_Apellido VARCHAR(100) COLLATE NOCASE,
    Cargo            VARCHAR(60) COLLATE NOCASE,
    CELULAR          VARCHAR(40) COLLATE NOCASE,
    TELEFONO         VARCHAR(40) COLLATE NOCASE,
    email            VARCHAR(100) COLLATE NOCASE,
    CuentaRel        VARCHAR(15) COLLATE NOCASE,
    mailPGCB         SMALLINT DEFAULT 0,
    MAILOT           SMALLINT DEFAULT 0,
    MAILOC           SMALLINT DEFAULT 0
);
CREATE INDEX IX_MA_CONTACTOS_EMAIL ON MA_CONTACTOS (email);

CREATE TABLE MA_CONTACTOS_CUENTAS (
    IDCONTACTO       INTEGER NOT NULL,
    CUENTA           VARCHAR(15) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (IDCONTACTO, CUENTA)
);

-- Known mail addresses: the contacts (with the account they are linked to) and the accounts' own
-- addresses. A contact's Telefono is its mobile, the number the send dialog saves for it, or its
-- phone when it has none.
CREATE VIEW vt_e_mail AS
SELECT K.email AS email, IFNULL(C.DESCRIPCION, '') AS razonsocial,
       K.Nombre_y_Apellido AS Contacto, K.Cargo AS Cargo, IFNULL(NULLIF(K.CELULAR, ''), K.TELEFONO) AS Telefono,
       IFNULL(L.CUENTA, K.CuentaRel) AS Cuenta
  FROM MA_CONTACTOS K
  LEFT JOIN MA_CONTACTOS_CUENTAS L ON L.IDCONTACTO = K.IdContacto
  LEFT JOIN MA_CUENTAS C ON C.CODIGO = IFNULL(L.CUENTA, K.CuentaRel)
 WHERE IFNULL(K.email, '') <> ''
UNION ALL
SELECT D.mail AS email, C.DESCRIPCION AS razonsocial, NULL AS Contacto, NULL AS Cargo,
       D.Telefono AS Telefono, D.Codigo AS Cuenta
  FROM MA_CUENTASADIC D
  JOIN MA_CUENTAS C ON C.CODIGO = D.Codigo
 WHERE IFNULL(D.mail, '') <> '';

-- Contacts of each account.
CREATE VIEW vt_ma_cuentas_contactos AS
SELECT L.CUENTA AS cuenta, K.IdContacto AS IdContacto, K.Nombre_y_Apellido AS nombre_y_apellido,
       K.Cargo AS cargo, K.CELULAR AS celular, K.TELEFONO AS telefono, K.email AS email
  FROM MA_CONTACTOS_CUENTAS L
  JOIN MA_CONTACTOS K ON K.IdContacto = L.IDCONTACTO;

-- Files published for an account (budgets among them).
CREATE TABLE MA_CUENTAS_ARCHIVOS_RELACIONADOS (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    CUENTA           VARCHAR(15) COLLATE NOCASE NOT NULL,
    RUTA_ARCHIVO     VARCHAR(255) COLLATE NOCASE,
    OBSERVACIONES    VARCHAR(255) COLLATE NOCASE,
    EsPresupuesto    SMALLINT DEFAULT 0,
    NroPresupuesto   CHAR(13) COLLATE NOCASE
);

-- Banks (BCRA codes).
CREATE TABLE TA_BANCOS (
    IDBANCO          VARCHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE
);
CREATE VIEW V_TA_BANCOS AS SELECT IDBANCO, DESCRIPCION FROM TA_BANCOS;

-- Cash registers. The program adds a register through the view.
CREATE TABLE TA_CAJAS (
    IDCAJAS          CHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    CONFIDENCIAL     SMALLINT DEFAULT 0
);
CREATE VIEW V_TA_CAJAS AS SELECT IDCAJAS, DESCRIPCION, CONFIDENCIAL FROM TA_CAJAS;
CREATE TRIGGER V_TA_CAJAS_INSERT INSTEAD OF INSERT ON V_TA_CAJAS
BEGIN
    INSERT INTO TA_CAJAS (IDCAJAS, DESCRIPCION, CONFIDENCIAL)
    VALUES (NEW.IDCAJAS, NEW.DESCRIPCION, IFNULL(NEW.CONFIDENCIAL, 0));
END;
CREATE TRIGGER V_TA_CAJAS_UPDATE INSTEAD OF UPDATE ON V_TA_CAJAS
BEGIN
    UPDATE TA_CAJAS SET IDCAJAS = NEW.IDCAJAS, DESCRIPCION = NEW.DESCRIPCION,
                        CONFIDENCIAL = NEW.CONFIDENCIAL
     WHERE IDCAJAS = OLD.IDCAJAS;
END;
CREATE TRIGGER V_TA_CAJAS_DELETE INSTEAD OF DELETE ON V_TA_CAJAS
BEGIN
    DELETE FROM TA_CAJAS WHERE IDCAJAS = OLD.IDCAJAS;
END;

-- Warehouses, per business unit (Unidad).
CREATE TABLE TA_DEPOSITO (
    IDDEPOSITO       CHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    UNIDAD           CHAR(4) COLLATE NOCASE,
    CONFIDENCIAL     SMALLINT DEFAULT 0
);
CREATE VIEW V_TA_DEPOSITO AS
SELECT IDDEPOSITO, DESCRIPCION, UNIDAD, CONFIDENCIAL FROM TA_DEPOSITO;

-- Storage positions inside the warehouses.
CREATE TABLE MA_POSICIONES (
    IDPOSICION       VARCHAR(10) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    IDDEPOSITO       CHAR(4) COLLATE NOCASE
);

-- Article families; a family's parent is the longest shorter code that prefixes it.
CREATE TABLE TA_FAMILIAS (
    IDFAMILIA        VARCHAR(10) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    CONFIDENCIAL     SMALLINT DEFAULT 0
);
CREATE VIEW V_TA_FAMILIAS AS SELECT IDFAMILIA, DESCRIPCION, CONFIDENCIAL FROM TA_FAMILIAS;

CREATE TABLE TA_RUBROS (
    IDRUBRO          VARCHAR(10) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE
);
CREATE VIEW V_TA_RUBROS AS SELECT IDRUBRO, DESCRIPCION FROM TA_RUBROS;

-- Units of measure.
CREATE TABLE TA_UNIDAD (
    IDUNIDAD         VARCHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE
);
CREATE VIEW V_TA_UNIDAD AS SELECT IDUNIDAD, DESCRIPCION FROM TA_UNIDAD;

-- States of documents (TIPO: the kind of document the state applies to).
CREATE TABLE TA_STATUS (
    CODIGOESTADO     VARCHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    TIPO             VARCHAR(4) COLLATE NOCASE
);
CREATE VIEW V_TA_STATUS AS SELECT CODIGOESTADO, DESCRIPCION, TIPO FROM TA_STATUS;

CREATE TABLE TA_TECNICOS (
    IDTECNICO        CHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    NOMBRE           VARCHAR(60) COLLATE NOCASE,
    VALORHORA        MONEY
);
CREATE VIEW V_TA_Tecnicos AS SELECT IDTECNICO, NOMBRE, VALORHORA FROM TA_TECNICOS;

-- Salespeople and waiters.
CREATE TABLE TA_VENDEDORES (
    IdVendedor       CHAR(4) COLLATE NOCASE NOT NULL PRIMARY KEY,
    NOMBRE           VARCHAR(60) COLLATE NOCASE,
    COMISION         DECIMAL(5,2)
);
CREATE VIEW V_TA_VENDEDORES AS SELECT IdVendedor, NOMBRE, COMISION FROM TA_VENDEDORES;

-- Mutual societies (card and payroll deductions).
CREATE TABLE MV_MUTUALES (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    NOMBRE           VARCHAR(60) COLLATE NOCASE,
    CUIT             VARCHAR(13) COLLATE NOCASE
);
CREATE VIEW v_mv_mutuales AS SELECT ID, NOMBRE, CUIT FROM MV_MUTUALES;

------------------------------------------------------------------------------------------------
-- Articles and stock
------------------------------------------------------------------------------------------------

-- Articles. PRECIO1 ... PRECIO8 are the price lists (titled by NOM_PCLASE1 ... NOM_PCLASE8).
-- TALLEDEFAULT holds 'C' for kitchen and 'B' for bar articles of the ticket printers.
CREATE TABLE MA_ARTICULOS (
    IDARTICULO         VARCHAR(25) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DESCRIPCION        VARCHAR(100) COLLATE NOCASE,
    IDFAMILIA          VARCHAR(10) COLLATE NOCASE,
    IDRUBRO            VARCHAR(10) COLLATE NOCASE,
    IDUNIDAD           VARCHAR(4) COLLATE NOCASE,
    IDPOSICION         VARCHAR(10) COLLATE NOCASE,
    ALICIVA            DECIMAL(5,2) DEFAULT 21,
    COSTO              MONEY,
    PRECIO1 MONEY, PRECIO2 MONEY, PRECIO3 MONEY, PRECIO4 MONEY,
    PRECIO5 MONEY, PRECIO6 MONEY, PRECIO7 MONEY, PRECIO8 MONEY,
    PUNTOPEDIDO        DECIMAL(18,4) DEFAULT 0,
    SUSPENDIDO         SMALLINT DEFAULT 0,
    CODIGOARTPROVEEDOR VARCHAR(25) COLLATE NOCASE,
    PESABLE            BIT DEFAULT 0,
    TALLEDEFAULT       VARCHAR(4) COLLATE NOCASE
);

-- Stock movements (positive in, negative out) per article and warehouse, by voucher.
CREATE TABLE MV_STOCK (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    TC               VARCHAR(4) COLLATE NOCASE,
    IDCOMPROBANTE    CHAR(13) COLLATE NOCASE,
    FECHA            DATETIME,
    IDARTICULO       VARCHAR(25) COLLATE NOCASE NOT NULL,
    IDDEPOSITO       CHAR(4) COLLATE NOCASE,
    CANTIDAD         DECIMAL(18,4) NOT NULL
);
CREATE INDEX IX_MV_STOCK_ARTICULO ON MV_STOCK (IDARTICULO);
CREATE VIEW V_MV_STOCK AS
SELECT ID, TC, IDCOMPROBANTE, FECHA, IDARTICULO, IDDEPOSITO, CANTIDAD FROM MV_STOCK;

-- Articles with their stock over all warehouses.
CREATE VIEW V_MA_ARTICULOS AS
SELECT A.*, IFNULL((SELECT SUM(S.CANTIDAD) FROM MV_STOCK S WHERE S.IDARTICULO = A.IDARTICULO), 0)
            AS Stock
  FROM MA_ARTICULOS A;

-- Articles for look-ups.
CREATE VIEW VT_MA_ARTICULOS AS
SELECT A.IDARTICULO AS IDARTICULO, A.DESCRIPCION AS DESCRIPCION, A.IDFAMILIA AS IDFAMILIA,
       A.IDUNIDAD AS IDUNIDAD, A.PRECIO1 AS PRECIO1, A.PRECIO2 AS PRECIO2,
       IFNULL((SELECT SUM(S.CANTIDAD) FROM MV_STOCK S WHERE S.IDARTICULO = A.IDARTICULO), 0)
            AS Stock,
       A.PUNTOPEDIDO AS PUNTOPEDIDO, A.SUSPENDIDO AS SUSPENDIDO
  FROM MA_ARTICULOS A;

-- Stock per article and warehouse.
CREATE VIEW STK_MA_ARTICULOS AS
SELECT A.IDARTICULO AS IDARTICULO, A.DESCRIPCION AS DESCRIPCION, S.IDDEPOSITO AS IDDEPOSITO,
       SUM(S.CANTIDAD) AS Stock, A.PUNTOPEDIDO AS PUNTOPEDIDO, A.SUSPENDIDO AS SUSPENDIDO
  FROM MA_ARTICULOS A
  JOIN MV_STOCK S ON S.IDARTICULO = A.IDARTICULO
 GROUP BY A.IDARTICULO, A.DESCRIPCION, S.IDDEPOSITO, A.PUNTOPEDIDO, A.SUSPENDIDO;

-- Articles reported as missing in stock from the look-up windows; written through the view.
CREATE TABLE MV_FALTANTES (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    FechaHora        DATETIME,
    IdArticulo       VARCHAR(25) COLLATE NOCASE,
    Descripcion      VARCHAR(100) COLLATE NOCASE,
    Usuario          VARCHAR(100) COLLATE NOCASE
);
CREATE VIEW V_MV_FALTANTES AS
SELECT ID, FechaHora, IdArticulo, Descripcion, Usuario FROM MV_FALTANTES;
CREATE TRIGGER V_MV_FALTANTES_INSERT INSTEAD OF INSERT ON V_MV_FALTANTES
BEGIN
    INSERT INTO MV_FALTANTES (FechaHora, IdArticulo, Descripcion, Usuario)
    VALUES (NEW.FechaHora, NEW.IdArticulo, NEW.Descripcion, NEW.Usuario);
END;

-- Stock of cattle lots (tropas) of the meat-trade installations.
CREATE TABLE MV_TROPA_STOCK (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    TROPA            VARCHAR(20) COLLATE NOCASE,
    DESCRIPCION      VARCHAR(100) COLLATE NOCASE,
    FECHA            DATETIME,
    CANTIDAD         DECIMAL(18,4)
);
CREATE VIEW V_MV_TROPA_STOCK AS
SELECT ID, TROPA, DESCRIPCION, FECHA, CANTIDAD FROM MV_TROPA_STOCK;

------------------------------------------------------------------------------------------------
-- Commercial documents
------------------------------------------------------------------------------------------------

-- Document headers of the sales, treasury and service side. IDCOMPROBANTE is branch (4), number
-- (8) and letter (1); IDCOMPLEMENTO numbers versions of one document (0 normally).
-- MONEDA is the currency code ('   1' pesos), IMPORTE the total, IMPORTE_S_IVA the net amount.
-- CONDICIONIVA is the customer's VAT condition; DOCUMENTOTIPO/DOCUMENTONUMERO the buyer's identity
-- document (AFIP kinds: 80 CUIT, 86 CUIL, 96 DNI, 99 none); CODCPTEAFIP the tax authority's
-- voucher code. COMPROBANTEORIGEN/TCORIGEN: the document this one was made from. The RET*_IMPORTE
-- and IMPDESCUENTO1 columns are the withholdings and discount of a receipt. TRANSPORTE holds the
-- table number of restaurant orders.
CREATE TABLE MV_CPTE (
    ID                 INTEGER PRIMARY KEY AUTOINCREMENT,
    TC                 VARCHAR(4) COLLATE NOCASE NOT NULL,
    IDCOMPROBANTE      CHAR(13) COLLATE NOCASE NOT NULL,
    IDCOMPLEMENTO      INTEGER NOT NULL DEFAULT 0,
    SUCURSAL           CHAR(4) COLLATE NOCASE,
    NUMERO             CHAR(8) COLLATE NOCASE,
    LETRA              CHAR(1) COLLATE NOCASE,
    FECHA              DATETIME,
    FECHAVENCIMIENTO   DATETIME,
    CUENTA             VARCHAR(15) COLLATE NOCASE,
    NOMBRE             VARCHAR(100) COLLATE NOCASE,
    DIRECCION          VARCHAR(100) COLLATE NOCASE,
    LOCALIDAD          VARCHAR(60) COLLATE NOCASE,
    CONDICIONIVA       CHAR(4) COLLATE NOCASE,
    DOCUMENTOTIPO      SMALLINT,
    DOCUMENTONUMERO    VARCHAR(20) COLLATE NOCASE,
    UNEGOCIO           CHAR(4) COLLATE NOCASE,
    MONEDA             CHAR(4) COLLATE NOCASE DEFAULT '   1',
    COTIZACION         DECIMAL(18,6) DEFAULT 1,
    IMPORTE_S_IVA      MONEY,
    IVA                MONEY,
    IMPORTE            MONEY,
    CODCPTEAFIP        SMALLINT,
    COMPROBANTEORIGEN  CHAR(13) COLLATE NOCASE,
    TCORIGEN           VARCHAR(4) COLLATE NOCASE,
    TRANSPORTE         VARCHAR(20) COLLATE NOCASE,
    IDVENDEDOR         CHAR(4) COLLATE NOCASE,
    RETGAN_IMPORTE     MONEY DEFAULT 0,
    RETIVA_IMPORTE     MONEY DEFAULT 0,
    RETIBR_IMPORTE     MONEY DEFAULT 0,
    RETSUSS_IMPORTE    MONEY DEFAULT 0,
    IMPDESCUENTO1      MONEY DEFAULT 0,
    OBSERVACIONES      VARCHAR(255) COLLATE NOCASE,
    FECHAHORA_GRABACION DATETIME
);
CREATE INDEX IX_MV_CPTE_CPTE ON MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO);
CREATE VIEW V_MV_CPTE AS SELECT * FROM MV_CPTE;

-- Purchase document headers, same layout as the sales side where they meet.
CREATE TABLE C_MV_CPTE (
    ID                 INTEGER PRIMARY KEY AUTOINCREMENT,
    TC                 VARCHAR(4) COLLATE NOCASE NOT NULL,
    IDCOMPROBANTE      CHAR(13) COLLATE NOCASE NOT NULL,
    IDCOMPLEMENTO      INTEGER NOT NULL DEFAULT 0,
    SUCURSAL           CHAR(4) COLLATE NOCASE,
    NUMERO             CHAR(8) COLLATE NOCASE,
    LETRA              CHAR(1) COLLATE NOCASE,
    FECHA              DATETIME,
    FECHAVENCIMIENTO   DATETIME,
    CUENTA             VARCHAR(15) COLLATE NOCASE,
    NOMBRE             VARCHAR(100) COLLATE NOCASE,
    UNEGOCIO           CHAR(4) COLLATE NOCASE,
    MONEDA             CHAR(4) COLLATE NOCASE DEFAULT '   1',
    COTIZACION         DECIMAL(18,6) DEFAULT 1,
    IMPORTE_S_IVA      MONEY,
    IVA                MONEY,
    PERCEPCIONES       MONEY DEFAULT 0,
    IMPORTE            MONEY,
    CODCPTEAFIP        SMALLINT,
    OBSERVACIONES      VARCHAR(255) COLLATE NOCASE
);
CREATE INDEX IX_C_MV_CPTE_CPTE ON C_MV_CPTE (TC, IDCOMPROBANTE);

-- Article and supply lines of documents. IMPORTE is the unit price, TOTAL the line total;
-- NRO_LOTE and NRO_SERIE are parallel lists separated by '|' (batch or serial identifiers, and
-- their quantities). CANTIDADUD/IDUNIDADBASE/EQUIV_UDBASE: quantity in the base unit.
CREATE TABLE MV_CPTEINSUMOS (
    ID                 INTEGER PRIMARY KEY AUTOINCREMENT,
    TC                 VARCHAR(4) COLLATE NOCASE NOT NULL,
    IDCOMPROBANTE      CHAR(13) COLLATE NOCASE NOT NULL,
    IDCOMPLEMENTO      INTEGER NOT NULL DEFAULT 0,
    IDARTICULO         VARCHAR(25) COLLATE NOCASE,
    DESCRIPCION        VARCHAR(100) COLLATE NOCASE,
    IDUNIDAD           VARCHAR(4) COLLATE NOCASE,
    IDDEPOSITO         CHAR(4) COLLATE NOCASE,
    CANTIDAD           DECIMAL(18,4),
    IMPORTE            MONEY,
    TOTAL              MONEY,
    IMPORTE_S_IVA      MONEY,
    ALICIVA            DECIMAL(5,2),
    NRO_LOTE           VARCHAR(255) COLLATE NOCASE,
    NRO_SERIE          VARCHAR(255) COLLATE NOCASE,
    PORCDTO            DECIMAL(5,2) DEFAULT 0,
    IMPUESTOS          MONEY DEFAULT 0,
    CONTROLADOPOR      DECIMAL(18,4),
    CANTIDADUD         DECIMAL(18,4),
    IDUNIDADBASE       VARCHAR(4) COLLATE NOCASE,
    EQUIV_UDBASE       DECIMAL(18,4),
    CANTIDAD_ORIGEN    DECIMAL(18,4),
    CANTIDADPREPARADA  DECIMAL(18,4) DEFAULT 0,
    CANTIDADAFACTURAR  DECIMAL(18,4)
);
CREATE INDEX IX_MV_CPTEINSUMOS_CPTE ON MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO);
CREATE VIEW V_MV_CPTEINSUMOS AS SELECT * FROM MV_CPTEINSUMOS;

-- Order lines still pending preparation.
CREATE VIEW VT_V_MV_Insumos_NPPendiente AS
SELECT TC, IDCOMPROBANTE, IDARTICULO,
       SUM(IFNULL(CANTIDAD, 0)) - SUM(IFNULL(CANTIDADPREPARADA, 0)) AS PENDIENTE
  FROM MV_CPTEINSUMOS
 WHERE TC = 'NP'
 GROUP BY TC, IDCOMPROBANTE, IDARTICULO
HAVING SUM(IFNULL(CANTIDAD, 0)) - SUM(IFNULL(CANTIDADPREPARADA, 0)) > 0;

-- Tasks of work orders and quotes; HORAS is the task's time in minutes.
CREATE TABLE MV_CPTETAREAS (
    ID                   INTEGER PRIMARY KEY AUTOINCREMENT,
    TC                   VARCHAR(4) COLLATE NOCASE NOT NULL,
    IDCOMPROBANTE        CHAR(13) COLLATE NOCASE NOT NULL,
    IDCOMPLEMENTO        INTEGER NOT NULL DEFAULT 0,
    IDTAREA              VARCHAR(10) COLLATE NOCASE,
    DESCRIPCION          VARCHAR(100) COLLATE NOCASE,
    DESCRIPCIONADICIONAL TEXT COLLATE NOCASE,
    HORAS                DECIMAL(18,2),
    VALORHORA            MONEY,
    TOTAL                MONEY,
    VALORHORA_S_IVA      MONEY,
    IDTECNICO            CHAR(4) COLLATE NOCASE
);
CREATE VIEW V_MV_CPTETAREAS AS SELECT * FROM MV_CPTETAREAS;

-- Time log of the tasks.
CREATE TABLE MV_DIARIOS (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    TC               VARCHAR(4) COLLATE NOCASE NOT NULL,
    IDCOMPROBANTE    CHAR(13) COLLATE NOCASE NOT NULL,
    IDCOMPLEMENTO    INTEGER NOT NULL DEFAULT 0,
    IDTAREA          VARCHAR(10) COLLATE NOCASE,
    FECHA            DATETIME,
    DESCRIPCION      VARCHAR(100) COLLATE NOCASE,
    OBSERVACIONES    TEXT COLLATE NOCASE,
    MINUTOS          INTEGER,
    IDTECNICO        CHAR(4) COLLATE NOCASE
);
CREATE VIEW V_MV_DIARIOS AS SELECT * FROM MV_DIARIOS;

-- Observations of documents: TIPO_OBS 'EN' header text, 'PP' footer text, 'OC' other concepts
-- (with amounts, trip date and trip number).
CREATE TABLE MV_CPTE_OBSERV (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    TC               VARCHAR(4) COLLATE NOCASE NOT NULL,
    IDCOMPROBANTE    CHAR(13) COLLATE NOCASE NOT NULL,
    IDCOMPLEMENTO    INTEGER NOT NULL DEFAULT 0,
    TIPO_OBS         CHAR(2) COLLATE NOCASE NOT NULL,
    OBSERVACION      TEXT COLLATE NOCASE,
    IMPORTE          MONEY,
    IMPORTE_S_IVA    MONEY,
    FECHAVJ          DATETIME,
    NROVIAJE         VARCHAR(20) COLLATE NOCASE
);
CREATE VIEW V_MV_CPTE_Observ AS SELECT * FROM MV_CPTE_OBSERV;

-- Authorisation (CAE) of electronic documents.
CREATE TABLE MV_CPTE_ELECTRONICOS (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    TC               VARCHAR(4) COLLATE NOCASE NOT NULL,
    IDCOMPROBANTE    CHAR(13) COLLATE NOCASE NOT NULL,
    CAE              VARCHAR(14) COLLATE NOCASE,
    VENCIMIENTOCAE   DATETIME,
    FECHAPROCESO     DATETIME
);
CREATE INDEX IX_MV_CPTE_ELECTRONICOS_CPTE ON MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE);
CREATE VIEW V_MV_CPTE_ELECTRONICOS AS SELECT * FROM MV_CPTE_ELECTRONICOS;

-- Applications: the applying document (TC, IDCOMPROBANTE = SUCURSAL + NUMERO + LETRA) settles
-- IMPORTE of the applied document (*_ORIGEN) of the account; TC_PRINT/IDCOMPROBANTE_PRINT name the
-- receipt under which the application is printed.
CREATE TABLE MV_APLICACION (
    ID                    INTEGER PRIMARY KEY AUTOINCREMENT,
    TC                    VARCHAR(4) COLLATE NOCASE NOT NULL,
    IDCOMPROBANTE         CHAR(13) COLLATE NOCASE NOT NULL,
    SUCURSAL              CHAR(4) COLLATE NOCASE,
    NUMERO                CHAR(8) COLLATE NOCASE,
    LETRA                 CHAR(1) COLLATE NOCASE,
    FECHA                 DATETIME,
    CUENTA                VARCHAR(15) COLLATE NOCASE,
    TCO_ORIGEN            VARCHAR(4) COLLATE NOCASE,
    IDCOMPROBANTE_ORIGEN  CHAR(13) COLLATE NOCASE,
    SUCURSAL_ORIGEN       CHAR(4) COLLATE NOCASE,
    NUMERO_ORIGEN         CHAR(8) COLLATE NOCASE,
    LETRA_ORIGEN          CHAR(1) COLLATE NOCASE,
    IMPORTE               MONEY,
    TC_PRINT              VARCHAR(4) COLLATE NOCASE,
    IDCOMPROBANTE_PRINT   CHAR(13) COLLATE NOCASE
);
CREATE INDEX IX_MV_APLICACION_PRINT ON MV_APLICACION (TC_PRINT, IDCOMPROBANTE_PRINT);
CREATE INDEX IX_MV_APLICACION_ORIGEN ON MV_APLICACION (TCO_ORIGEN, IDCOMPROBANTE_ORIGEN);

-- Open balance of the documents that can be settled (invoices, debit and credit notes of both
-- sides): total less what the applications settled on it and, for a credit note, less what it
-- was applied to; fully settled documents have no row.
CREATE VIEW VE_SALDOAPLICACION AS
SELECT TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN, CUENTA,
       FECHA, IMPORTE, SALDO
  FROM (SELECT D.TC AS TCO_ORIGEN, D.SUCURSAL AS SUCURSAL_ORIGEN, D.NUMERO AS NUMERO_ORIGEN,
               D.LETRA AS LETRA_ORIGEN, D.IDCOMPROBANTE AS IDCOMPROBANTE_ORIGEN,
               D.CUENTA AS CUENTA, D.FECHA AS FECHA, D.IMPORTE AS IMPORTE,
               ROUND(D.IMPORTE - IFNULL((SELECT SUM(A.IMPORTE) FROM MV_APLICACION A
                                          WHERE A.TCO_ORIGEN = D.TC
                                            AND A.IDCOMPROBANTE_ORIGEN = D.IDCOMPROBANTE
                                            AND A.CUENTA = D.CUENTA), 0)
                               - IFNULL((SELECT SUM(A.IMPORTE) FROM MV_APLICACION A
                                          WHERE A.TC = D.TC
                                            AND A.IDCOMPROBANTE = D.IDCOMPROBANTE
                                            AND A.CUENTA = D.CUENTA), 0), 4) AS SALDO
          FROM (SELECT TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE
                  FROM MV_CPTE
                 WHERE TC IN ('FC', 'ND', 'NC', 'FP', 'NDFP', 'NCFP')
                UNION ALL
                SELECT TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE
                  FROM C_MV_CPTE
                 WHERE TC IN ('FCC', 'NDC', 'NCC', 'FPC', 'NCCP')) D)
 WHERE SALDO <> 0;

-- Cash closings.
CREATE TABLE MV_CIERRECAJA (
    IDCIERRE         INTEGER PRIMARY KEY AUTOINCREMENT,
    IDCAJAS          CHAR(4) COLLATE NOCASE,
    FECHA            DATETIME,
    USUARIO          VARCHAR(30) COLLATE NOCASE,
    IMPORTE          MONEY
);
CREATE VIEW V_MV_CIERRECAJA AS SELECT IDCIERRE, IDCAJAS, FECHA, USUARIO, IMPORTE FROM MV_CIERRECAJA;

------------------------------------------------------------------------------------------------
-- Mail rules and send log
------------------------------------------------------------------------------------------------

-- Automatic mailing rules: codigoactivador lists the document types the rule applies to.
CREATE TABLE MA_EMAIL (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    codigoactivador  VARCHAR(255) COLLATE NOCASE,
    baja             SMALLINT DEFAULT 0,
    SinConfirmacion  BIT DEFAULT 0,
    De               VARCHAR(100) COLLATE NOCASE,
    Para             VARCHAR(255) COLLATE NOCASE,
    Asunto           VARCHAR(255) COLLATE NOCASE,
    Mensaje          TEXT COLLATE NOCASE
);
CREATE VIEW v_ma_email AS
SELECT ID, codigoactivador, baja, SinConfirmacion, De, Para, Asunto, Mensaje FROM MA_EMAIL;

-- Send and receive log. Rows are added and marked as answered through the view; Tipo 'E' sent.
CREATE TABLE MA_EMAILMOV (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    De               VARCHAR(255) COLLATE NOCASE,
    Para             TEXT COLLATE NOCASE,
    Asunto           VARCHAR(255) COLLATE NOCASE,
    Mensaje          TEXT COLLATE NOCASE,
    Adjunto          TEXT COLLATE NOCASE,
    CodigoActivador  VARCHAR(255) COLLATE NOCASE,
    FechaHora        DATETIME,
    Usuario          VARCHAR(100) COLLATE NOCASE,
    TC               VARCHAR(4) COLLATE NOCASE,
    IdComprobante    VARCHAR(20) COLLATE NOCASE,
    Status           VARCHAR(255) COLLATE NOCASE,
    Cuenta           VARCHAR(15) COLLATE NOCASE,
    CuentaEmail      VARCHAR(100) COLLATE NOCASE,
    Tipo             CHAR(1) COLLATE NOCASE DEFAULT 'E',
    contestadopor    VARCHAR(100) COLLATE NOCASE,
    uidl             VARCHAR(255) COLLATE NOCASE
);
CREATE VIEW v_ma_emailmov AS
SELECT ID, De, Para, Asunto, Mensaje, Adjunto, CodigoActivador, FechaHora, Usuario, TC,
       IdComprobante, Status, Cuenta, CuentaEmail, Tipo, contestadopor, uidl
  FROM MA_EMAILMOV;
CREATE TRIGGER v_ma_emailmov_insert INSTEAD OF INSERT ON v_ma_emailmov
BEGIN
    INSERT INTO MA_EMAILMOV (De, Para, Asunto, Mensaje, Adjunto, CodigoActivador, FechaHora,
                             Usuario, TC, IdComprobante, Status, Cuenta, CuentaEmail, Tipo,
                             contestadopor, uidl)
    VALUES (NEW.De, NEW.Para, NEW.Asunto, NEW.Mensaje, NEW.Adjunto, NEW.CodigoActivador,
            NEW.FechaHora, NEW.Usuario, NEW.TC, NEW.IdComprobante, NEW.Status, NEW.Cuenta,
            NEW.CuentaEmail, IFNULL(NEW.Tipo, 'E'), NEW.contestadopor, NEW.uidl);
END;
CREATE TRIGGER v_ma_emailmov_update INSTEAD OF UPDATE ON v_ma_emailmov
BEGIN
    UPDATE MA_EMAILMOV
       SET De = NEW.De, Para = NEW.Para, Asunto = NEW.Asunto, Mensaje = NEW.Mensaje,
           Adjunto = NEW.Adjunto, CodigoActivador = NEW.CodigoActivador,
           FechaHora = NEW.FechaHora, Usuario = NEW.Usuario, TC = NEW.TC,
           IdComprobante = NEW.IdComprobante, Status = NEW.Status, Cuenta = NEW.Cuenta,
           CuentaEmail = NEW.CuentaEmail, Tipo = NEW.Tipo, contestadopor = NEW.contestadopor,
           uidl = NEW.uidl
     WHERE ID = OLD.ID;
END;
CREATE TRIGGER v_ma_emailmov_delete INSTEAD OF DELETE ON v_ma_emailmov
BEGIN
    DELETE FROM MA_EMAILMOV WHERE ID = OLD.ID;
END;

------------------------------------------------------------------------------------------------
-- Fixed assets
------------------------------------------------------------------------------------------------

-- Fixed-asset register. CODIGO is a whole number (the next code is MAX + 1). PERIODO: fiscal
-- year in which the asset was registered; FECHA_BAJA: disposal date, NULL while in service.
-- COSTO is the historical cost, VIDA_UTIL the useful life in years.
CREATE TABLE MA_BIENES (
    CODIGO           INTEGER NOT NULL PRIMARY KEY,
    DESCRIPCION      VARCHAR(100) COLLATE NOCASE,
    CUENTA_CONTABLE  VARCHAR(15) COLLATE NOCASE,
    FECHA_COMPRA     DATETIME NOT NULL,
    FECHA_BAJA       DATETIME,
    COSTO            MONEY NOT NULL,
    PERIODO          SMALLINT,
    VIDA_UTIL        SMALLINT,
    CANTIDAD         DECIMAL(18,4) DEFAULT 1,
    PROVEEDOR        VARCHAR(15) COLLATE NOCASE,
    COMPROBANTE      VARCHAR(20) COLLATE NOCASE,
    UNEGOCIO         CHAR(4) COLLATE NOCASE,
    CCOSTO           CHAR(4) COLLATE NOCASE,
    OBSERVACIONES    VARCHAR(255) COLLATE NOCASE
);

-- Later movements of an asset (improvements), numbered by ID within the asset.
CREATE TABLE MA_BIENES_NOVEDADES (
    CODIGO           INTEGER NOT NULL,
    ID               INTEGER NOT NULL,
    FECHA            DATETIME NOT NULL,
    DESCRIPCION      VARCHAR(100) COLLATE NOCASE,
    COSTO            MONEY NOT NULL,
    PERIODO          SMALLINT,
    VIDA_UTIL        SMALLINT,
    PRIMARY KEY (CODIGO, ID)
);

-- Depreciation calculation per account, asset, movement (ID 0: the asset itself) and fiscal year.
-- COSTO historical cost; CA_VC cost restated to the year's closing currency; DEP_AJUSTADA
-- restated accumulated depreciation at the start of the year; DEP_EJERCICIO the year's
-- depreciation; Dep_Acumulada accumulated at the end; DIF_DEP_AJUSTADA the restatement of the
-- opening accumulated depreciation. IDCONTROL: the calculation run that wrote the row (NULL or 0
-- for rows carried over from before, whose accumulated depreciation is taken as it stands).
CREATE TABLE MV_CALCULO_BIENES (
    CUENTA           VARCHAR(15) COLLATE NOCASE NOT NULL,
    CODIGO           INTEGER NOT NULL,
    ID               INTEGER NOT NULL DEFAULT 0,
    PERIODO          SMALLINT NOT NULL,
    COSTO            MONEY,
    COEFICIENTE      DECIMAL(18,6),
    CA_VC            MONEY,
    DEP_AJUSTADA     MONEY,
    DEP_EJERCICIO    MONEY,
    Dep_Acumulada    MONEY,
    DIF_DEP_AJUSTADA MONEY,
    IDCONTROL        INTEGER,
    PRIMARY KEY (CUENTA, CODIGO, ID, PERIODO)
);

------------------------------------------------------------------------------------------------
-- Cash flow
------------------------------------------------------------------------------------------------

-- Cash-flow structures: up to twelve periods, each 'mm/yyyy'.
CREATE TABLE [MA_CASH-FLOW] (
    CODIGO           VARCHAR(6) COLLATE NOCASE NOT NULL PRIMARY KEY,
    NOMBRE           VARCHAR(60) COLLATE NOCASE,
    [Periodo 1]  VARCHAR(7) COLLATE NOCASE, [Periodo 2]  VARCHAR(7) COLLATE NOCASE,
    [Periodo 3]  VARCHAR(7) COLLATE NOCASE, [Periodo 4]  VARCHAR(7) COLLATE NOCASE,
    [Periodo 5]  VARCHAR(7) COLLATE NOCASE, [Periodo 6]  VARCHAR(7) COLLATE NOCASE,
    [Periodo 7]  VARCHAR(7) COLLATE NOCASE, [Periodo 8]  VARCHAR(7) COLLATE NOCASE,
    [Periodo 9]  VARCHAR(7) COLLATE NOCASE, [Periodo 10] VARCHAR(7) COLLATE NOCASE,
    [Periodo 11] VARCHAR(7) COLLATE NOCASE, [Periodo 12] VARCHAR(7) COLLATE NOCASE
);

-- Main cash accounts of a structure.
CREATE TABLE MA_CASH_CTAS_PRINCIPALES (
    CODIGO_CASH      VARCHAR(6) COLLATE NOCASE NOT NULL,
    Cuenta           VARCHAR(15) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (CODIGO_CASH, Cuenta)
);

-- Groups, subgroups and accounts of a structure with their period balances (money in positive).
-- A group whose name holds "(-)" receives money out.
CREATE TABLE [MA_CASH-DETALLE] (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    CODIGO_CASH      VARCHAR(6) COLLATE NOCASE NOT NULL,
    NOMBRE_GRUPO     VARCHAR(50) COLLATE NOCASE NOT NULL,
    NOMBRE_SUBGRUPO  VARCHAR(50) COLLATE NOCASE NOT NULL,
    CUENTA           VARCHAR(15) COLLATE NOCASE NOT NULL,
    SaldoPeriodo1  MONEY DEFAULT 0, SaldoPeriodo2  MONEY DEFAULT 0, SaldoPeriodo3  MONEY DEFAULT 0,
    SaldoPeriodo4  MONEY DEFAULT 0, SaldoPeriodo5  MONEY DEFAULT 0, SaldoPeriodo6  MONEY DEFAULT 0,
    SaldoPeriodo7  MONEY DEFAULT 0, SaldoPeriodo8  MONEY DEFAULT 0, SaldoPeriodo9  MONEY DEFAULT 0,
    SaldoPeriodo10 MONEY DEFAULT 0, SaldoPeriodo11 MONEY DEFAULT 0, SaldoPeriodo12 MONEY DEFAULT 0
);
CREATE INDEX IX_MA_CASH_DETALLE_CUENTA ON [MA_CASH-DETALLE] (CODIGO_CASH, CUENTA);

-- Control rows of the last cash-flow recomputation (one table for every station).
CREATE TABLE MA_CASH_CONTROL (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    Codigo_Cash      VARCHAR(6) COLLATE NOCASE,
    Nombre_Grupo     VARCHAR(50) COLLATE NOCASE,
    Nombre_SubGrupo  VARCHAR(50) COLLATE NOCASE,
    PERIODO          VARCHAR(7) COLLATE NOCASE,
    Cuenta           VARCHAR(15) COLLATE NOCASE,
    Mes_Operativo    SMALLINT,
    [NUMERO ASIENTO] INTEGER,
    Fecha            DATETIME,
    TIPO_REG         VARCHAR(4) COLLATE NOCASE,
    [Debe-Haber]     CHAR(1) COLLATE NOCASE,
    Importe          MONEY,
    Importe_Dif      MONEY DEFAULT 0
);

------------------------------------------------------------------------------------------------
-- Per-station work tables of the reports (USUARIO is the station key "HOST|user"; the
-- sub-journal table is keyed by the application user instead)
------------------------------------------------------------------------------------------------

-- Monthly balances of the adjustable accounts; SaldoAjustado restated by the indexes and
-- Diferencia the restatement.
CREATE TABLE AUX_SALDOSMENSUALES (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    Usuario          VARCHAR(100) COLLATE NOCASE NOT NULL,
    Cuenta           VARCHAR(15) COLLATE NOCASE,
    fecha            DATETIME,
    Anio             SMALLINT,
    Mes              SMALLINT,
    [Debe-Haber]     CHAR(1) COLLATE NOCASE,
    Importe          MONEY,
    Saldo            MONEY,
    Diferencia       MONEY,
    SaldoAjustado    MONEY
);
CREATE INDEX IX_AUX_SALDOSMENSUALES_USUARIO ON AUX_SALDOSMENSUALES (Usuario);

-- Balance sheet by level: the debit (_D) and credit (_H) totals of each account on the column of
-- its own level.
CREATE TABLE AUX_BALANCEGRAL (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    USUARIO          VARCHAR(100) COLLATE NOCASE NOT NULL,
    CUENTA           VARCHAR(15) COLLATE NOCASE,
    Fecha            DATETIME,
    CAPITULO_D MONEY,    CAPITULO_H MONEY,
    SUBCAPITULO_D MONEY, SUBCAPITULO_H MONEY,
    RUBRO_D MONEY,       RUBRO_H MONEY,
    SUBRUBRO_D MONEY,    SUBRUBRO_H MONEY,
    CUENTA_D MONEY,      CUENTA_H MONEY,
    SUBCUENTA_D MONEY,   SUBCUENTA_H MONEY
);
CREATE INDEX IX_AUX_BALANCEGRAL_USUARIO ON AUX_BALANCEGRAL (USUARIO, CUENTA);

-- General ledger: the lines of the chosen accounts with the balance carried from line to line.
CREATE TABLE AUX_MAYORES (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    USUARIO          VARCHAR(100) COLLATE NOCASE NOT NULL,
    CUENTA           VARCHAR(15) COLLATE NOCASE,
    DESCRIPCION      VARCHAR(60) COLLATE NOCASE,
    FECHA            DATETIME,
    PERIODO          SMALLINT,
    MES_OPERATIVO    SMALLINT,
    [NUMERO ASIENTO] INTEGER,
    TIPO_REG         VARCHAR(4) COLLATE NOCASE,
    TC               VARCHAR(4) COLLATE NOCASE,
    SUCURSAL         CHAR(4) COLLATE NOCASE,
    NUMERO           CHAR(8) COLLATE NOCASE,
    LETRA            CHAR(1) COLLATE NOCASE,
    DETALLE          VARCHAR(255) COLLATE NOCASE,
    MONEDA           CHAR(4) COLLATE NOCASE,
    COTIZACION       DECIMAL(18,6),
    DEBE             MONEY,
    HABER            MONEY,
    SALDO            MONEY,
    SALDOANTERIOR    MONEY
);
CREATE INDEX IX_AUX_MAYORES_USUARIO ON AUX_MAYORES (USUARIO);

-- Fixed-asset schedule (Annex A): COLUMNA2 value at the start of the year, 3 additions,
-- 4 disposals, 5 value at the end, 6 accumulated depreciation at the start, 7 depreciation of the
-- disposals, 8 the year's depreciation, 9 accumulated at the end, 10 net value, 11 restatement.
CREATE TABLE AUX_ANEXOA (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    USUARIO          VARCHAR(100) COLLATE NOCASE NOT NULL,
    CUENTA_TITULO    VARCHAR(15) COLLATE NOCASE,
    CUENTA           VARCHAR(15) COLLATE NOCASE,
    CODIGO           INTEGER,
    COLUMNA2 MONEY, COLUMNA3 MONEY, COLUMNA4 MONEY, COLUMNA5 MONEY, COLUMNA6 MONEY,
    COLUMNA7 MONEY, COLUMNA8 MONEY, COLUMNA9 MONEY, COLUMNA10 MONEY, COLUMNA11 MONEY
);
CREATE INDEX IX_AUX_ANEXOA_USUARIO ON AUX_ANEXOA (USUARIO);

-- Sub-journal in two columns, keyed by the application user. fecha receives either a date or a
-- "dd/mm/yy" text, which is converted to the column's date type on the way in.
CREATE TABLE AUX_SUBDIARIOS (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    Usuario          VARCHAR(100) COLLATE NOCASE NOT NULL,
    Periodo          SMALLINT,
    Mes_Operativo    SMALLINT,
    [numero asiento] INTEGER,
    fecha            DATETIME,
    TC               VARCHAR(4) COLLATE NOCASE,
    Sucursal         CHAR(4) COLLATE NOCASE,
    Numero           CHAR(8) COLLATE NOCASE,
    Letra            CHAR(1) COLLATE NOCASE,
    Cabimporte       MONEY,
    cuenta_D         VARCHAR(15) COLLATE NOCASE,
    descripcion_D    VARCHAR(60) COLLATE NOCASE,
    importe_D        MONEY,
    concepto         VARCHAR(255) COLLATE NOCASE,
    cuenta_H         VARCHAR(15) COLLATE NOCASE,
    descripcion_H    VARCHAR(60) COLLATE NOCASE,
    importe_H        MONEY
);
CREATE INDEX IX_AUX_SUBDIARIOS_USUARIO ON AUX_SUBDIARIOS (Usuario);

-- Printable rows of documents and receipts; the reports read them in ID order. TIPO is the row
-- kind ('' header or footer, '3' spacer, 'M' section heading, 'TA' task, 'IN' article line,
-- 'ZZ' batch summary, 'OC' other concept; '1', '2', ... receipt rows by copy).
CREATE TABLE AUX_MV_CPTE (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    TC               VARCHAR(4) COLLATE NOCASE,
    USUARIO          VARCHAR(100) COLLATE NOCASE,
    TIPO             VARCHAR(4) COLLATE NOCASE,
    SECCION          TEXT COLLATE NOCASE,
    IDCOMPROBANTE    CHAR(13) COLLATE NOCASE,
    IDCOMPLEMENTO    INTEGER,
    COLUMNA1         VARCHAR(255) COLLATE NOCASE,
    COLUMNA2         TEXT COLLATE NOCASE,
    COLUMNA3         VARCHAR(255) COLLATE NOCASE,
    COLUMNA4         VARCHAR(255) COLLATE NOCASE,
    COLUMNA5         VARCHAR(255) COLLATE NOCASE,
    COLUMNA6         VARCHAR(255) COLLATE NOCASE,
    COLUMNA7         VARCHAR(255) COLLATE NOCASE,
    COLUMNA8         VARCHAR(255) COLLATE NOCASE,
    Encabezado       TEXT COLLATE NOCASE,
    PieDePagina      TEXT COLLATE NOCASE,
    COLUMNA9         VARCHAR(255) COLLATE NOCASE,
    COLUMNA10        VARCHAR(255) COLLATE NOCASE,
    COLUMNA11        VARCHAR(255) COLLATE NOCASE,
    COLUMNA12        VARCHAR(255) COLLATE NOCASE,
    COLUMNA13        VARCHAR(255) COLLATE NOCASE,
    COLUMNA14        VARCHAR(255) COLLATE NOCASE,
    COLUMNA15        VARCHAR(255) COLLATE NOCASE,
    COLUMNA16        VARCHAR(255) COLLATE NOCASE,
    COLUMNA17        VARCHAR(255) COLLATE NOCASE,
    IMPORTEENLETRAS  TEXT COLLATE NOCASE,
    CANTIDAD_ORIGEN  DECIMAL(18,4)
);
CREATE INDEX IX_AUX_MV_CPTE_USUARIO ON AUX_MV_CPTE (USUARIO, TC, IDCOMPROBANTE);

-- Fiscal QR image of each electronic document of a build.
CREATE TABLE AUX_MV_CPTEQR (
    ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    Usuario          VARCHAR(100) COLLATE NOCASE,
    TC               VARCHAR(4) COLLATE NOCASE,
    IdComprobante    CHAR(13) COLLATE NOCASE,
    QR_AFIP          BLOB
);
CREATE INDEX IX_AUX_MV_CPTEQR_USUARIO ON AUX_MV_CPTEQR (Usuario);

------------------------------------------------------------------------------------------------
-- Restricted views (rule at the top of this file)
------------------------------------------------------------------------------------------------

CREATE VIEW SS_MA_CUENTAS AS
SELECT * FROM MA_CUENTAS WHERE IFNULL(CONFIDENCIAL, 0) = 0;

CREATE VIEW SS_MV_ASIENTOS AS
SELECT A.* FROM MV_ASIENTOS A
 WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTAS C
                    WHERE C.CODIGO = A.CUENTA AND IFNULL(C.CONFIDENCIAL, 0) <> 0);

CREATE VIEW SS_V_TA_DEPOSITO AS
SELECT * FROM V_TA_DEPOSITO WHERE IFNULL(CONFIDENCIAL, 0) = 0;

CREATE VIEW SS_V_TA_FAMILIAS AS
SELECT * FROM V_TA_FAMILIAS WHERE IFNULL(CONFIDENCIAL, 0) = 0;

CREATE VIEW SS_V_TA_CAJAS AS
SELECT * FROM V_TA_CAJAS WHERE IFNULL(CONFIDENCIAL, 0) = 0;

CREATE VIEW SS_AC_CUENTASDIARIO AS
SELECT D.* FROM AC_CUENTASDIARIO D
 WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTAS C
                    WHERE C.CODIGO = D.CUENTA AND IFNULL(C.CONFIDENCIAL, 0) <> 0);

CREATE VIEW SS_AC_CUENTAS_DIARIO_CCOSTO AS
SELECT D.* FROM AC_CUENTASDIARIO_CCOSTO D
 WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTAS C
                    WHERE C.CODIGO = D.CUENTA AND IFNULL(C.CONFIDENCIAL, 0) <> 0);
