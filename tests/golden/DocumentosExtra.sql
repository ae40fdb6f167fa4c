-- Documents of the demo company that the demo itself does not have, loaded on top of its copy for
-- the golden pages of the layouts they print (DocumentosGoldenTest.cpp). Figures are round so that
-- every page can be checked by hand:
--   letters A and M (net prices): 10 cajas 3001 x 1.000,00 (IVA 21 %) + 4 cajas 4001 x 500,00
--     (IVA 10,5 %) = neto 12.000,00 + IVA 2.310,00 (2.100,00 + 210,00) = 14.310,00;
--   letters B and C (prices with IVA): 2 cajas 3001 x 1.210,00 + 4 cajas 4001 x 552,50 = 4.630,00
--     (neto 4.000,00, IVA 630,00);
--   letter X (no IVA): 2 cajas 4003 x 2.000,00 = 4.000,00;
--   the second ticket takes 10 % off the wine: 2.420,00 - 242,00 = 2.178,00 (neto 1.800,00 + IVA
--     378,00) + 2.210,00 = 4.388,00 (neto 3.800,00, IVA 588,00).
BEGIN TRANSACTION;
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, SISTEMA, ModificaNumeracion, Letras) VALUES
('TK', 'Tique', 'VENTAS', 0, 'X'),
('TKFC', 'Tique Factura', 'VENTAS', 0, 'AB'),
('GF', 'Comprobante GF', 'VENTAS', 0, 'X'),
('REC', 'Comprobante REC', 'VENTAS', 0, 'X'),
('OC', 'Orden de Compra', 'COMPRAS', 1, 'X'),
('RMC', 'Remito de Compra', 'COMPRAS', 1, 'R'),
('LNCC', 'Liquidación Nota de Crédito de Compra', 'COMPRAS', 1, 'ABCM'),
('LNDC', 'Liquidación Nota de Débito de Compra', 'COMPRAS', 1, 'ABCM'),
('LQCO', 'Liquidación de Compra', 'COMPRAS', 1, 'ABCM'),
('STK7', 'Movimiento de Stock', 'STOCK', 0, 'X'),
('IR', 'Ingreso de Mercadería', 'STOCK', 0, 'X');

INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, FECHAVENCIMIENTO, CUENTA, NOMBRE, DIRECCION, LOCALIDAD, CONDICIONIVA, DOCUMENTOTIPO, DOCUMENTONUMERO, UNEGOCIO, MONEDA, COTIZACION, IMPORTE_S_IVA, IVA, IMPORTE, CODCPTEAFIP, COMPROBANTEORIGEN, TCORIGEN, TRANSPORTE, IDVENDEDOR, RETGAN_IMPORTE, RETIVA_IMPORTE, RETIBR_IMPORTE, RETSUSS_IMPORTE, IMPDESCUENTO1, OBSERVACIONES, FECHAHORA_GRABACION) VALUES
('FC', '000100000001M', 0, '0001', '00000001', 'M', '2025-09-30', '2025-10-30', '1130101005', 'La Parrilla de Nico S.R.L.', 'Bv. Oroño 1245', 'Rosario', '1', 80, '30716440520', '   1', '   1', 1, 12000.00, 2310.00, 14310.00, 51, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 10:00:00'),
('NC', '000100000001M', 0, '0001', '00000001', 'M', '2025-09-30', '2025-10-30', '1130101005', 'La Parrilla de Nico S.R.L.', 'Bv. Oroño 1245', 'Rosario', '1', 80, '30716440520', '   1', '   1', 1, 12000.00, 2310.00, 14310.00, 53, '000100000001M', 'FC', NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 10:10:00'),
('ND', '000100000001M', 0, '0001', '00000001', 'M', '2025-09-30', '2025-10-30', '1130101005', 'La Parrilla de Nico S.R.L.', 'Bv. Oroño 1245', 'Rosario', '1', 80, '30716440520', '   1', '   1', 1, 12000.00, 2310.00, 14310.00, 52, '000100000001M', 'FC', NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 10:20:00'),
('ND', '000100000001A', 0, '0001', '00000001', 'A', '2025-09-30', '2025-10-30', '1130101003', 'Distribuidora Patagónica S.A.', 'Av. Argentina 1580', 'Neuquén', '1', 80, '30698745122', '   1', '   1', 1, 12000.00, 2310.00, 14310.00, 2, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 10:30:00'),
('NC', '000100000001B', 0, '0001', '00000001', 'B', '2025-09-30', '2025-09-30', '1130101008', 'Consumidor Final', NULL, NULL, '5', 99, '0', '   1', '   1', 1, 4000.00, 630.00, 4630.00, 8, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 11:00:00'),
('ND', '000100000001B', 0, '0001', '00000001', 'B', '2025-09-30', '2025-09-30', '1130101008', 'Consumidor Final', NULL, NULL, '5', 99, '0', '   1', '   1', 1, 4000.00, 630.00, 4630.00, 7, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 11:10:00'),
('FC', '000100000001C', 0, '0001', '00000001', 'C', '2025-09-30', '2025-09-30', '1130101008', 'Consumidor Final', NULL, NULL, '5', 99, '0', '   1', '   1', 1, 4000.00, 630.00, 4630.00, 11, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 11:20:00'),
('NC', '000100000001C', 0, '0001', '00000001', 'C', '2025-09-30', '2025-09-30', '1130101008', 'Consumidor Final', NULL, NULL, '5', 99, '0', '   1', '   1', 1, 4000.00, 630.00, 4630.00, 13, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 11:30:00'),
('TK', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-09-30', '1130101008', 'Consumidor Final', NULL, NULL, '5', 99, '0', '   1', '   1', 1, 4000.00, 630.00, 4630.00, 83, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 12:00:00'),
('TK', '000100000002X', 0, '0001', '00000002', 'X', '2025-09-30', '2025-09-30', '1130101008', 'Consumidor Final', NULL, NULL, '5', 99, '0', '   1', '   1', 1, 3800.00, 588.00, 4388.00, 83, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 12:05:00'),
('TKFC', '000100000001B', 0, '0001', '00000001', 'B', '2025-09-30', '2025-09-30', '1130101008', 'Consumidor Final', NULL, NULL, '5', 99, '0', '   1', '   1', 1, 4000.00, 630.00, 4630.00, 82, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 12:10:00'),
('GF', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-10-30', '1130101007', 'Kiosco El Obelisco de María Fernández', 'Corrientes 1020', 'Ciudad Autónoma de Buenos Aires', '6', 80, '27284567310', '   1', '   1', 1, 4000.00, 0.00, 4000.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 12:20:00'),
('REC', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-10-30', '1130101007', 'Kiosco El Obelisco de María Fernández', 'Corrientes 1020', 'Ciudad Autónoma de Buenos Aires', '6', 80, '27284567310', '   1', '   1', 1, 4000.00, 0.00, 4000.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 12:30:00'),
('NCFP', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-10-30', '1130101007', 'Kiosco El Obelisco de María Fernández', 'Corrientes 1020', 'Ciudad Autónoma de Buenos Aires', '6', 80, '27284567310', '   1', '   1', 1, 4000.00, 0.00, 4000.00, NULL, '000100000001X', 'FP', NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 12:40:00');

INSERT INTO MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, IDUNIDAD, IDDEPOSITO, CANTIDAD, IMPORTE, TOTAL, IMPORTE_S_IVA, ALICIVA, NRO_LOTE, NRO_SERIE, PORCDTO, IMPUESTOS, CONTROLADOPOR, CANTIDADUD, IDUNIDADBASE, EQUIV_UDBASE, CANTIDAD_ORIGEN, CANTIDADPREPARADA, CANTIDADAFACTURAR) VALUES
('FC', '000100000001M', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 10, 1000.00, 10000.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 10, 'CJ', 1, NULL, 10, 0),
('FC', '000100000001M', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 500.00, 2000.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('NC', '000100000001M', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 10, 1000.00, 10000.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 10, 'CJ', 1, NULL, 10, 0),
('NC', '000100000001M', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 500.00, 2000.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('ND', '000100000001M', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 10, 1000.00, 10000.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 10, 'CJ', 1, NULL, 10, 0),
('ND', '000100000001M', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 500.00, 2000.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('ND', '000100000001A', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 10, 1000.00, 10000.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 10, 'CJ', 1, NULL, 10, 0),
('ND', '000100000001A', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 500.00, 2000.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('NC', '000100000001B', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('NC', '000100000001B', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('ND', '000100000001B', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('ND', '000100000001B', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('FC', '000100000001C', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('FC', '000100000001C', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('NC', '000100000001C', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('NC', '000100000001C', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('TK', '000100000001X', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('TK', '000100000001X', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('TK', '000100000002X', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2178.00, 1000.00, 21, NULL, NULL, 10, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('TK', '000100000002X', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('TKFC', '000100000001B', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('TKFC', '000100000001B', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('GF', '000100000001X', 0, '4003', 'Manteca 200 g caja x 20', 'CJ', '   1', 2, 2000.00, 4000.00, 2000.00, 0, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('REC', '000100000001X', 0, '4003', 'Manteca 200 g caja x 20', 'CJ', '   1', 2, 2000.00, 4000.00, 2000.00, 0, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('NCFP', '000100000001X', 0, '4003', 'Manteca 200 g caja x 20', 'CJ', '   1', 2, 2000.00, 4000.00, 2000.00, 0, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0);

INSERT INTO MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE, VENCIMIENTOCAE, FECHAPROCESO) VALUES
('FC', '000100000001M', '75250930000501', '2025-10-10', '2025-09-30'),
('NC', '000100000001M', '75250930000502', '2025-10-10', '2025-09-30'),
('ND', '000100000001M', '75250930000503', '2025-10-10', '2025-09-30'),
('ND', '000100000001A', '75250930000504', '2025-10-10', '2025-09-30'),
('NC', '000100000001B', '75250930000505', '2025-10-10', '2025-09-30'),
('ND', '000100000001B', '75250930000506', '2025-10-10', '2025-09-30');

-- Purchases: supplier Embotelladora Andina del Sur S.A.; the figures of each document add up.
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, FECHAVENCIMIENTO, CUENTA, NOMBRE, UNEGOCIO, MONEDA, COTIZACION, IMPORTE_S_IVA, IVA, PERCEPCIONES, IMPORTE, CODCPTEAFIP, OBSERVACIONES) VALUES
('NCC', '000300000101A', 0, '0003', '00000101', 'A', '2025-09-30', '2025-10-30', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 10000.00, 2100.00, 0.00, 12100.00, 3, 'Devolución de 10 cajas dañadas'),
('NDC', '000300000102A', 0, '0003', '00000102', 'A', '2025-09-30', '2025-10-30', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 5000.00, 1050.00, 0.00, 6050.00, 2, 'Flete de septiembre'),
('NCCP', '000300000103X', 0, '0003', '00000103', 'X', '2025-09-30', '2025-10-30', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 3000.00, 0.00, 0.00, 3000.00, NULL, NULL),
('FPC', '000300000104X', 0, '0003', '00000104', 'X', '2025-09-30', '2025-10-30', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 20000.00, 0.00, 0.00, 20000.00, NULL, NULL),
('LNCC', '000300000105A', 0, '0003', '00000105', 'A', '2025-09-30', '2025-10-30', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 8000.00, 1680.00, 0.00, 9680.00, NULL, NULL),
('LNDC', '000300000106A', 0, '0003', '00000106', 'A', '2025-09-30', '2025-10-30', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 4000.00, 840.00, 0.00, 4840.00, NULL, NULL),
('LQCO', '000300000107A', 0, '0003', '00000107', 'A', '2025-09-30', '2025-10-30', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 50000.00, 10500.00, 1500.00, 62000.00, NULL, 'Liquidación de consignaciones de septiembre'),
('OC', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-10-15', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 100000.00, 21000.00, 0.00, 121000.00, NULL, '100 cajas de cerveza rubia lata 473 cc'),
('RMC', '000300000108R', 0, '0003', '00000108', 'R', '2025-09-30', NULL, '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 0.00, 0.00, 0.00, 0.00, NULL, 'Entrega de 100 cajas de cerveza rubia lata 473 cc');

-- Stock: a transfer between warehouses (STK7) and the receipt of the purchase order's goods (IR).
INSERT INTO MV_STOCK (TC, IDCOMPROBANTE, FECHA, IDARTICULO, IDDEPOSITO, CANTIDAD) VALUES
('STK7', '000100000001X', '2025-09-30', '2001', '   1', -20),
('STK7', '000100000001X', '2025-09-30', '2001', '   2', 20),
('IR', '000100000001X', '2025-09-30', '2001', '   1', 100);
-- Payments to Embotelladora Andina del Sur S.A.: PG X 0001-00000001 pays the debit note NDC A
-- 0003-00000102 (6.050,00) with a transfer of 5.800,00, withholding 100,00 of gross income tax
-- and 150,00 of IVA; PGFP X 0001-00000001 pays the proforma FPC X 0003-00000104 (20.000,00) with
-- a transfer; the entries of both purchases are there, as the payments read their dates and
-- totals from them. This company's report choices name no form for payments and for cash and
-- proforma collections (no rows OPG-X, PG-X, CBCT-X, CBFP-X): each prints its type's own file, and
-- a payment's settlement the file LiqOPG.
DELETE FROM TA_REPORTES WHERE NOMBRE IN ('OPG-X', 'PG-X', 'CBCT-X', 'CBFP-X');
INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, FECHAVENCIMIENTO, CUENTA, NOMBRE, DIRECCION, LOCALIDAD, CONDICIONIVA, DOCUMENTOTIPO, DOCUMENTONUMERO, UNEGOCIO, MONEDA, COTIZACION, IMPORTE_S_IVA, IVA, IMPORTE, CODCPTEAFIP, COMPROBANTEORIGEN, TCORIGEN, TRANSPORTE, IDVENDEDOR, RETGAN_IMPORTE, RETIVA_IMPORTE, RETIBR_IMPORTE, RETSUSS_IMPORTE, IMPDESCUENTO1, OBSERVACIONES, FECHAHORA_GRABACION) VALUES
('PG', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-09-30', '2110101001', 'Embotelladora Andina del Sur S.A.', NULL, NULL, '1', 80, '30500123458', '   1', '   1', 1, 6050.00, 0.00, 6050.00, NULL, NULL, NULL, NULL, '   1', 0.00, 150.00, 100.00, 0.00, 0.00, NULL, '2025-09-30 15:00:00'),
('PGFP', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-09-30', '2110101001', 'Embotelladora Andina del Sur S.A.', NULL, NULL, '1', 80, '30500123458', '   1', '   1', 1, 20000.00, 0.00, 20000.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 15:10:00');
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, TC_PRINT, IDCOMPROBANTE_PRINT) VALUES
('PG', '000100000001X', '0001', '00000001', 'X', '2025-09-30', '2110101001', 'NDC', '000300000102A', '0003', '00000102', 'A', 6050.00, 'PG', '000100000001X'),
('PGFP', '000100000001X', '0001', '00000001', 'X', '2025-09-30', '2110101001', 'FPC', '000300000104X', '0003', '00000104', 'X', 20000.00, 'PGFP', '000100000001X');
INSERT INTO MV_ASIENTOS (ID, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], IMPORTE, DETALLE, TC, SUCURSAL, NUMERO, LETRA, CABCUENTA, CABIMPORTE, FECHASUBDIARIO, UNEGOCIO, MONEDA, COTIZACION, ESRESUMEN, ESCIERRE, ES_SALDO_APERTURA, EsAjuste, Ajuste_Hasta, ChPropio, NROCOMPROBANTEBANCARIO, IdBanco, vencimiento, tj_observaciones, TJ_NroCupon, TJ_NroSocio, TJ_cuotas) VALUES
(90001, 2, 9, 901, 'PG', '2025-09-30', '2110101001', 'D', 6050.00, 'PG X 0001-00000001 Embotelladora Andina del Sur S.A.', 'PG', '0001', '00000001', 'X', '2110101001', 6050.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90002, 2, 9, 901, 'PG', '2025-09-30', '1110201001', 'H', 5800.00, 'Transferencia Embotelladora Andina del Sur S.A.', 'PG', '0001', '00000001', 'X', '2110101001', 6050.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, 'TRF0930001', '011', '2025-09-30', NULL, NULL, NULL, NULL),
(90003, 2, 9, 901, 'PG', '2025-09-30', '2130102003', 'H', 100.00, 'PG X 0001-00000001 Embotelladora Andina del Sur S.A.', 'PG', '0001', '00000001', 'X', '2110101001', 6050.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90004, 2, 9, 901, 'PG', '2025-09-30', '2130102002', 'H', 150.00, 'PG X 0001-00000001 Embotelladora Andina del Sur S.A.', 'PG', '0001', '00000001', 'X', '2110101001', 6050.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90005, 2, 9, 902, 'PGFP', '2025-09-30', '2110101001', 'D', 20000.00, 'PGFP X 0001-00000001 Embotelladora Andina del Sur S.A.', 'PGFP', '0001', '00000001', 'X', '2110101001', 20000.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90006, 2, 9, 902, 'PGFP', '2025-09-30', '1110201001', 'H', 20000.00, 'Transferencia Embotelladora Andina del Sur S.A.', 'PGFP', '0001', '00000001', 'X', '2110101001', 20000.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, 'TRF0930002', '011', '2025-09-30', NULL, NULL, NULL, NULL),
(90007, 2, 9, 903, 'CO', '2025-09-30', '5210201002', 'D', 5000.00, 'NDC A 0003-00000102 Embotelladora Andina del Sur S.A.', 'NDC', '0003', '00000102', 'A', '2110101001', 6050.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90008, 2, 9, 903, 'CO', '2025-09-30', '1140101001', 'D', 1050.00, 'NDC A 0003-00000102 Embotelladora Andina del Sur S.A.', 'NDC', '0003', '00000102', 'A', '2110101001', 6050.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90009, 2, 9, 903, 'CO', '2025-09-30', '2110101001', 'H', 6050.00, 'NDC A 0003-00000102 Embotelladora Andina del Sur S.A.', 'NDC', '0003', '00000102', 'A', '2110101001', 6050.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90010, 2, 9, 904, 'CO', '2025-09-30', '5210201002', 'D', 20000.00, 'FPC X 0003-00000104 Embotelladora Andina del Sur S.A.', 'FPC', '0003', '00000104', 'X', '2110101001', 20000.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90011, 2, 9, 904, 'CO', '2025-09-30', '2110101001', 'H', 20000.00, 'FPC X 0003-00000104 Embotelladora Andina del Sur S.A.', 'FPC', '0003', '00000104', 'X', '2110101001', 20000.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
-- Letters and types whose layout is the type's generic one (no row of the report choices and no
-- file of their own): PR, NP, FP and OT of letter B for the monotributo customer (prices with IVA:
-- the figures of letter B above; the work order 2 horas x 2.420,00 = 4.840,00, neto 4.000,00 + IVA
-- 840,00), a delivery note of letter X, and a kitchen order (PE) for its consumption slip.
INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, FECHAVENCIMIENTO, CUENTA, NOMBRE, DIRECCION, LOCALIDAD, CONDICIONIVA, DOCUMENTOTIPO, DOCUMENTONUMERO, UNEGOCIO, MONEDA, COTIZACION, IMPORTE_S_IVA, IVA, IMPORTE, CODCPTEAFIP, COMPROBANTEORIGEN, TCORIGEN, TRANSPORTE, IDVENDEDOR, RETGAN_IMPORTE, RETIVA_IMPORTE, RETIBR_IMPORTE, RETSUSS_IMPORTE, IMPDESCUENTO1, OBSERVACIONES, FECHAHORA_GRABACION) VALUES
('PR', '000100000001B', 0, '0001', '00000001', 'B', '2025-09-30', '2025-10-10', '1130101007', 'Kiosco El Obelisco de María Fernández', 'Corrientes 1020', 'Ciudad Autónoma de Buenos Aires', '6', 80, '27284567310', '   1', '   1', 1, 4000.00, 630.00, 4630.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 16:00:00'),
('NP', '000100000001B', 0, '0001', '00000001', 'B', '2025-09-30', '2025-10-10', '1130101007', 'Kiosco El Obelisco de María Fernández', 'Corrientes 1020', 'Ciudad Autónoma de Buenos Aires', '6', 80, '27284567310', '   1', '   1', 1, 4000.00, 630.00, 4630.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 16:10:00'),
('FP', '000100000001B', 0, '0001', '00000001', 'B', '2025-09-30', '2025-10-10', '1130101007', 'Kiosco El Obelisco de María Fernández', 'Corrientes 1020', 'Ciudad Autónoma de Buenos Aires', '6', 80, '27284567310', '   1', '   1', 1, 4000.00, 630.00, 4630.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 16:20:00'),
('OT', '000100000001B', 0, '0001', '00000001', 'B', '2025-09-30', '2025-10-10', '1130101007', 'Kiosco El Obelisco de María Fernández', 'Corrientes 1020', 'Ciudad Autónoma de Buenos Aires', '6', 80, '27284567310', '   1', '   1', 1, 4000.00, 840.00, 4840.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 16:30:00'),
('RM', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-10-10', '1130101007', 'Kiosco El Obelisco de María Fernández', 'Corrientes 1020', 'Ciudad Autónoma de Buenos Aires', '6', 80, '27284567310', '   1', '   1', 1, 0.00, 0.00, 0.00, NULL, '000100000001B', 'NP', NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 16:40:00'),
('PE', '000100000001X', 0, '0001', '00000001', 'X', '2025-09-30', '2025-09-30', '1130101004', 'Hotel Costa Paraná S.A.', 'Av. Belgrano 980', 'Rosario', '1', 80, '30705336888', '   1', '   1', 1, 6500.00, 1207.50, 7707.50, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 20:00:00');
INSERT INTO MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, IDUNIDAD, IDDEPOSITO, CANTIDAD, IMPORTE, TOTAL, IMPORTE_S_IVA, ALICIVA, NRO_LOTE, NRO_SERIE, PORCDTO, IMPUESTOS, CONTROLADOPOR, CANTIDADUD, IDUNIDADBASE, EQUIV_UDBASE, CANTIDAD_ORIGEN, CANTIDADPREPARADA, CANTIDADAFACTURAR) VALUES
('PR', '000100000001B', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 0, 2),
('PR', '000100000001B', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 0, 4),
('NP', '000100000001B', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 2),
('NP', '000100000001B', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 4),
('FP', '000100000001B', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 1210.00, 2420.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, NULL, 2, 0),
('FP', '000100000001B', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 552.50, 2210.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, NULL, 4, 0),
('RM', '000100000001X', 0, '3001', 'Vino tinto Malbec 750 cc caja x 6', 'CJ', '   1', 2, 0.00, 0.00, 0.00, 21, NULL, NULL, 0, 0.00, NULL, 2, 'CJ', 1, 2, 2, 0),
('RM', '000100000001X', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 4, 0.00, 0.00, 0.00, 10.5, NULL, NULL, 0, 0.00, NULL, 4, 'CJ', 1, 4, 4, 0),
('PE', '000100000001X', 0, '2001', 'Cerveza rubia lata 473 cc caja x 24', 'CJ', '   1', 5, 1000.00, 5000.00, 1000.00, 21, NULL, NULL, 0, 0.00, NULL, 5, 'CJ', 1, NULL, 5, 0),
('PE', '000100000001X', 0, '4001', 'Leche entera larga vida 1 l caja x 12', 'CJ', '   1', 3, 500.00, 1500.00, 500.00, 10.5, NULL, NULL, 0, 0.00, NULL, 3, 'CJ', 1, NULL, 3, 0);
INSERT INTO MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION, DESCRIPCIONADICIONAL, HORAS, VALORHORA, TOTAL, VALORHORA_S_IVA, IDTECNICO) VALUES
('OT', '000100000001B', 0, 'MP01', 'Mantenimiento preventivo de heladera exhibidora', NULL, 120, 2420.00, 4840.00, 2000.00, '   1');
-- Receipts of letter A, for the generic layouts of collections and payment orders (the company's
-- own receipts are of letter X, whose layouts CB-X and OPG-X exist): CB A 0001-00000001 collects
-- the invoice FC M 0001-00000001 (14.310,00) by transfer; OPG A 0001-00000001 pays the purchase
-- FCC A 0003-00000109 (neto 10.000,00 + IVA 2.100,00 = 12.100,00) by transfer.
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, FECHAVENCIMIENTO, CUENTA, NOMBRE, UNEGOCIO, MONEDA, COTIZACION, IMPORTE_S_IVA, IVA, PERCEPCIONES, IMPORTE, CODCPTEAFIP, OBSERVACIONES) VALUES
('FCC', '000300000109A', 0, '0003', '00000109', 'A', '2025-09-30', '2025-10-30', '2110101001', 'Embotelladora Andina del Sur S.A.', '   1', '   1', 1, 10000.00, 2100.00, 0.00, 12100.00, 1, NULL);
INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, FECHAVENCIMIENTO, CUENTA, NOMBRE, DIRECCION, LOCALIDAD, CONDICIONIVA, DOCUMENTOTIPO, DOCUMENTONUMERO, UNEGOCIO, MONEDA, COTIZACION, IMPORTE_S_IVA, IVA, IMPORTE, CODCPTEAFIP, COMPROBANTEORIGEN, TCORIGEN, TRANSPORTE, IDVENDEDOR, RETGAN_IMPORTE, RETIVA_IMPORTE, RETIBR_IMPORTE, RETSUSS_IMPORTE, IMPDESCUENTO1, OBSERVACIONES, FECHAHORA_GRABACION) VALUES
('CB', '000100000001A', 0, '0001', '00000001', 'A', '2025-09-30', '2025-09-30', '1130101005', 'La Parrilla de Nico S.R.L.', 'Bv. Oroño 1245', 'Rosario', '1', 80, '30716440520', '   1', '   1', 1, 14310.00, 0.00, 14310.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 17:00:00'),
('OPG', '000100000001A', 0, '0001', '00000001', 'A', '2025-09-30', '2025-09-30', '2110101001', 'Embotelladora Andina del Sur S.A.', NULL, NULL, '1', 80, '30500123458', '   1', '   1', 1, 12100.00, 0.00, 12100.00, NULL, NULL, NULL, NULL, '   1', 0.00, 0.00, 0.00, 0.00, 0.00, NULL, '2025-09-30 17:10:00');
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, TC_PRINT, IDCOMPROBANTE_PRINT) VALUES
('CB', '000100000001A', '0001', '00000001', 'A', '2025-09-30', '1130101005', 'FC', '000100000001M', '0001', '00000001', 'M', 14310.00, 'CB', '000100000001A'),
('OPG', '000100000001A', '0001', '00000001', 'A', '2025-09-30', '2110101001', 'FCC', '000300000109A', '0003', '00000109', 'A', 12100.00, 'OPG', '000100000001A');
INSERT INTO MV_ASIENTOS (ID, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], IMPORTE, DETALLE, TC, SUCURSAL, NUMERO, LETRA, CABCUENTA, CABIMPORTE, FECHASUBDIARIO, UNEGOCIO, MONEDA, COTIZACION, ESRESUMEN, ESCIERRE, ES_SALDO_APERTURA, EsAjuste, Ajuste_Hasta, ChPropio, NROCOMPROBANTEBANCARIO, IdBanco, vencimiento, tj_observaciones, TJ_NroCupon, TJ_NroSocio, TJ_cuotas) VALUES
(90012, 2, 9, 905, 'CO', '2025-09-30', '5210201002', 'D', 10000.00, 'FCC A 0003-00000109 Embotelladora Andina del Sur S.A.', 'FCC', '0003', '00000109', 'A', '2110101001', 12100.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90013, 2, 9, 905, 'CO', '2025-09-30', '1140101001', 'D', 2100.00, 'FCC A 0003-00000109 Embotelladora Andina del Sur S.A.', 'FCC', '0003', '00000109', 'A', '2110101001', 12100.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90014, 2, 9, 905, 'CO', '2025-09-30', '2110101001', 'H', 12100.00, 'FCC A 0003-00000109 Embotelladora Andina del Sur S.A.', 'FCC', '0003', '00000109', 'A', '2110101001', 12100.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90015, 2, 9, 906, 'CB', '2025-09-30', '1110201001', 'D', 14310.00, 'Transferencia La Parrilla de Nico S.R.L.', 'CB', '0001', '00000001', 'A', '1130101005', 14310.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, 'TRF0930003', '011', '2025-09-30', NULL, NULL, NULL, NULL),
(90016, 2, 9, 906, 'CB', '2025-09-30', '1130101005', 'H', 14310.00, 'CB A 0001-00000001 La Parrilla de Nico S.R.L.', 'CB', '0001', '00000001', 'A', '1130101005', 14310.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90017, 2, 9, 907, 'PG', '2025-09-30', '2110101001', 'D', 12100.00, 'OPG A 0001-00000001 Embotelladora Andina del Sur S.A.', 'OPG', '0001', '00000001', 'A', '2110101001', 12100.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
(90018, 2, 9, 907, 'PG', '2025-09-30', '1110201001', 'H', 12100.00, 'Transferencia Embotelladora Andina del Sur S.A.', 'OPG', '0001', '00000001', 'A', '2110101001', 12100.00, '2025-09-30', '   1', '   1', 1, 0, 0, 0, 0, NULL, NULL, 'TRF0930004', '011', '2025-09-30', NULL, NULL, NULL, NULL);
COMMIT;
